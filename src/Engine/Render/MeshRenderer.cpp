/*
 * Holds what one renderer draws and works out where, as a world matrix and bounds for each place.
 * Changes to the model or the transform only mark those places stale, and `Places` fills them in
 * again when they are next asked for. The same refill notices movement and puts off the time from
 * which the shadow counts as still.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/DrawListBuilder.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/RenderScene.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Render {

void MeshRenderer::Awake() {
    WatchTransform();
    // What comes with the scene mostly stays put, while what appears in play mostly flies or grows at first.
    if (Time::FrameCount() > 1) _stillFrom = Time::UnscaledNow() + 1;
}

void MeshRenderer::SetModel(const Render::Model* model) {
    // Setting the same model again keeps the places, but never clears a mark that is already
    // there.
    _stale = _stale || model != _model;
    _model = model;
}

Bounds MeshRenderer::Bounds() const {
    const auto places = Places();
    if (places.empty()) return {SceneNode().Position(), SceneNode().Position()};
    Furrow::Bounds all = places.front().Bounds;
    for (const Placed& place : places) {
        all.Encapsulate(place.Bounds.Min);
        all.Encapsulate(place.Bounds.Max);
    }
    return all;
}

const Material& MeshRenderer::SharedMaterial() const {
    if (_ownMaterial) return *_ownMaterial;
    if (_material) return *_material;
    return _model ? _model->Material() : Render::Material::Default();
}

Material& MeshRenderer::Material() {
    // Copies what `SharedMaterial` gives at this moment. From then on that method returns the
    // copy, so a later change to the content's material no longer shows here.
    if (!_ownMaterial) _ownMaterial = std::make_unique<Render::Material>(SharedMaterial());
    return *_ownMaterial;
}

std::span<const MeshRenderer::Placed> MeshRenderer::Places() const {
    if (!_model) return {};
    // A renderer that is off works its places out anew on each call.
    if (!_stale && IsActiveAndEnabled()) return _places;
    const Mat4& world = SceneNode().WorldMatrix();
    const Mat4 first = _copies.empty() ? world : world * _copies.front().Matrix();
    // Only the first place is compared, and a first fill does not count as a move. Moves 1 to 120
    // each put stillness off by a second, and from the 121st on by 30.
    if (!_places.empty() && _places.front().World != first) {
        // Something that keeps moving, such as a walker, is not taken for settled each time it rests.
        _stillFrom = Time::UnscaledNow() + (++_moves > 120 ? 30 : 1);
    }
    _places.clear();
    const auto add = [&](const Mat4& matrix) { _places.push_back({matrix, _model->Bounds().Transformed(matrix)}); };
    if (_copies.empty()) add(world);
    for (const Placement& copy : _copies) add(world * copy.Matrix());
    _stale = false;
    return _places;
}

void MeshRenderer::Submit(DrawListBuilder& builder) { builder.AddRenderer(*this); }

void MeshRenderer::Fields(FieldVisitor& field) {
    field("Model", _model);
    field("Material", _material);
    field("Copies", _copies);
    field("CastShadows", _castShadows);
    field("FineShadows", _fineShadows);
    field("DrawDistance", _drawDistance);
}

void HeldLayer::OnEnable() { RenderScene::Current().HeldLayers.push_back(this); }

// Undoes `OnEnable`, so the scene keeps no pointer to a layer that is off.
void HeldLayer::OnDisable() { std::erase(RenderScene::Current().HeldLayers, this); }

} // namespace Furrow::Render

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Placement.h"

namespace Furrow::Render {

class Model;

/// Draws a model at its node. Renderers with the same model share a draw call.
class MeshRenderer final : public Drawable {
public:
    const Render::Model* Model() const { return _model; }
    void SetModel(const Render::Model* model);
    /// In the world; a point at the node when there is no model.
    Furrow::Bounds Bounds() const;
    /// Where it draws the model, in the node's space: only at the node when there are none.
    const std::vector<Placement>& Copies() const { return _copies; }

    /// The one that content names, or else the model's; the renderer's own copy once it has one.
    const Render::Material& SharedMaterial() const;
    /// This renderer's own copy of its material, made on first use.
    Render::Material& Material();

    const PropertyBlock& GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }

    void Submit(DrawListBuilder& builder) override;
    void Fields(FieldVisitor& field) override;

private:
    friend class DrawListBuilder;

    struct Placed {
        Mat4 World;
        Furrow::Bounds Bounds;
    };

    void Awake() override;
    void OnTransformChanged() override { _stale = true; }
    std::span<const Placed> Places() const;

    const Render::Model* _model = nullptr;
    const Render::Material* _material = nullptr;
    std::unique_ptr<Render::Material> _ownMaterial;
    PropertyBlock _block;
    /// When there are any, the model is drawn at each of them instead of at the node.
    std::vector<Placement> _copies;
    bool _castShadows = true;
    bool _fineShadows = true;
    /// 0 for no limit.
    float _drawDistance = 0;

    mutable std::vector<Placed> _places;
    mutable bool _stale = true;
    /// The unscaled time from which its shadow counts as standing still.
    mutable double _stillFrom = 0;
    mutable int _moves = 0;
    std::uint64_t _heldInBuild = 0;
};

/// What is under this node is in the player's hand: it is drawn in front of the world, so it never sinks into a wall.
class HeldLayer final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Furrow::Render

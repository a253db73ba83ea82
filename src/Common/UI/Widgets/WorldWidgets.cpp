/*
 * Turns nodes and slides a texture from per-frame callbacks. The rotations are set in LateUpdate,
 * the texture offset in Update.
 */
#include "Common/UI/Widgets/WorldWidgets.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow {

void Billboard::Start() {
    if (auto* canvas = SceneNode().GetComponent<Ui::Canvas>()) canvas->SetWorldCamera(Render::Camera::Main());
}

void Billboard::LateUpdate() {
    const Render::Camera* camera = Render::Camera::Main();
    // Copies the camera's direction instead of looking at its position, so billboards stay
    // parallel to one another.
    if (camera) SceneNode().SetRotation(Math::LookRotation(camera->SceneNode().Forward()));
}

void MaintainHorizon::LateUpdate() {
    // Dropping the vertical part removes the pitch; rebuilding the rotation from the heading alone
    // removes the roll.
    const Vec3 heading = Math::Normalized(Math::ProjectOnPlane(SceneNode().Forward(), Axis::Up));
    SceneNode().SetRotation(Math::LookRotation(heading));
}

void TextureScroll::Start() { _renderer = SceneNode().GetComponent<Render::MeshRenderer>(); }

void TextureScroll::Update() {
    if (!_renderer) return;
    // Taken from the total time rather than added up: a speed of 0.5 gives 1.5 after 3 seconds,
    // whatever the frame rate.
    _renderer->Material().MainTextureOffset = Vec2(_scrollSpeedX, _scrollSpeedY) * static_cast<float>(Time::Now());
}

void TextureScroll::Fields(FieldVisitor& field) {
    field("ScrollSpeedX", _scrollSpeedX);
    field("ScrollSpeedY", _scrollSpeedY);
}

} // namespace Furrow

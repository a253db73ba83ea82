/*
 * Converts between world, canvas and screen positions, and changes what images and animators show.
 * The camera functions share one fallback to the main camera. Portrait sprites live in a runtime
 * module, one per model, and images are given a pointer to them.
 */
#include "Common/Utils/ViewHelper.h"

#include <stdexcept>
#include <unordered_map>

#include "Common/Ecs/Animators/AnimatorProvider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

namespace {

// An unordered_map keeps its elements in place when it grows, so the pointers handed to images
// stay valid as long as entries aren't erased.
struct SpriteCache final : RuntimeModule {
    std::unordered_map<const Render::Model*, Ui::Sprite> SpritesByTexture;
};

const Render::Camera& GivenOrMain(const Render::Camera* camera) {
    if (!camera) camera = Render::Camera::Main();
    if (!camera) throw std::logic_error("There is no main camera");
    return *camera;
}

} // namespace

bool Helper::InScreen(const Node& node, const Render::Camera* camera) {
    return GivenOrMain(camera).Frustum().Contains(node.Position());
}

Vec2 Helper::WorldToCanvas(const Ui::Canvas& canvas, Vec3 position, const Render::Camera* camera) {
    const Vec2 viewport = GivenOrMain(camera).WorldToViewportPoint(position);
    // Viewport positions run from 0 to 1 across the view: on an 800 by 600 canvas, (0.75, 0.5)
    // becomes (200, 0).
    return (viewport - 0.5f) * Ui::RectTransform::Of(canvas.SceneNode()).Size();
}

void Helper::SetTexture(Ui::Image& image, const Render::Model* texture) {
    if (!texture) return;
    Ui::Sprite& sprite = Runtime::Current().Module<SpriteCache>().SpritesByTexture[texture];
    sprite.Model = texture;
    image.SetSprite(&sprite);
}

void Helper::ResetAllTriggers(Animation::Animator& animator) {
    ProxyAnimator::SetTriggerAndResetOtherTriggers(animator, std::vector<std::string_view>());
}

Vec3 CameraUtils::WorldToScreenPosition(Vec3 world) { return GivenOrMain(nullptr).WorldToScreenPoint(world); }

Vec3 CameraUtils::ScreenToWorldPosition(Vec3 screen) { return GivenOrMain(nullptr).ScreenToWorldPoint(screen); }

} // namespace Furrow

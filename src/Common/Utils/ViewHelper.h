#pragma once

#include "Engine/Base/Math.h"

namespace Furrow {
class Node;

namespace Animation {
class Animator;
}
namespace Render {
class Camera;
class Model;
} // namespace Render
namespace Ui {
class Canvas;
class Image;
} // namespace Ui
} // namespace Furrow

/// Small operations on what is seen. Given no camera they use the main one, and throw when there is none.
namespace Furrow::Helper {

bool InScreen(const Node& node, const Render::Camera* camera = nullptr);
/// In the canvas's units, from its middle.
Vec2 WorldToCanvas(const Ui::Canvas& canvas, Vec3 position, const Render::Camera* camera = nullptr);
/// Shows a model's portrait, which is what the game has for textures. Does nothing for a missing one.
void SetTexture(Ui::Image& image, const Render::Model* texture);
void ResetAllTriggers(Animation::Animator& animator);

} // namespace Furrow::Helper

namespace Furrow::CameraUtils {

Vec3 WorldToScreenPosition(Vec3 world);
Vec3 ScreenToWorldPosition(Vec3 screen);

} // namespace Furrow::CameraUtils

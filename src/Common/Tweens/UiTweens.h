#pragma once

#include "Engine/Animation/Tween.h"

namespace Furrow {

namespace Ui {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Ui

/// Tweens of what a canvas shows.
namespace UiTweens {

Animation::Tween MoveAnchored(Ui::RectTransform& frame, Vec2 to, float seconds);
Animation::Tween FadeTo(Ui::CanvasGroup& group, float alpha, float seconds);
Animation::Tween Tint(Ui::Image& image, Color to, float seconds);

} // namespace UiTweens
} // namespace Furrow

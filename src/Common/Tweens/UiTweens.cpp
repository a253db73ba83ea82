/*
 * Builds tweens for UI values by giving the general value tween a getter, a setter, an end value
 * and a duration.
 */
#include "Common/Tweens/UiTweens.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::UiTweens {

Animation::Tween MoveAnchored(Ui::RectTransform& frame, Vec2 to, float seconds) {
    // Both lambdas capture the target by reference, so neither may be called after it is
    // destroyed. The same holds for the two functions below.
    return Animation::Tweens::Value(
        frame, [&frame] { return frame.AnchoredPosition(); }, [&frame](Vec2 at) { frame.SetAnchoredPosition(at); }, to,
        seconds);
}

Animation::Tween FadeTo(Ui::CanvasGroup& group, float alpha, float seconds) {
    return Animation::Tweens::Value(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, seconds);
}

Animation::Tween Tint(Ui::Image& image, Color to, float seconds) {
    return Animation::Tweens::Value(
        image, [&image] { return image.GetColor(); }, [&image](Color color) { image.SetColor(color); }, to, seconds);
}

} // namespace Furrow::UiTweens

/*
 * Slides a counter into view when its RewardAnimating turns true and out again when it turns
 * false. Awake ties the frame to an edge of the parent and parks it outside; Update compares the
 * counter with _animating and acts only on a difference. Both directions share one tween.
 */
#include "Core/RewardAnimations/InventoryCounterAnimation.h"

#include "Common/Tweens/UiTweens.h"
#include "Core/RewardAnimations/InventoryCounter.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

void InventoryCounterAnimation::Awake() {
    auto& frame = Ui::RectTransform::Of(SceneNode());
    // A _moveVector of (100, 0) gives (0, 0.5): the edge at x 0, halfway along y, with the frame
    // parked at x -100.
    const Vec2 edge = 0.5f - 0.5f * glm::sign(_moveVector);
    frame.SetAnchors(edge, edge);
    frame.SetPivot(edge);
    frame.SetAnchoredPosition(-_moveVector);
}

void InventoryCounterAnimation::Update() {
    const auto* counter = SceneNode().GetComponent<IInventoryCounter>();
    if (!counter || counter->RewardAnimating() == _animating) return;
    if (_animating) return SlideOut();
    SlideIn();
}

void InventoryCounterAnimation::SlideIn() {
    _animating = true;
    Slide(-_moveVector, {});
}

void InventoryCounterAnimation::SlideOut(std::function<void()> onComplete) {
    _animating = false;
    Slide({}, -_moveVector);
    // Has to follow Slide, which kills the old tween and puts a new one in _tween.
    if (onComplete) _tween.OnComplete(std::move(onComplete));
}

void InventoryCounterAnimation::Slide(Vec2 from, Vec2 to) {
    _tween.Kill();
    _tween = UiTweens::MoveAnchored(Ui::RectTransform::Of(SceneNode()), to, _duration).From(from);
}

void InventoryCounterAnimation::Fields(FieldVisitor& field) {
    field("MoveVector", _moveVector);
    field("Duration", _duration);
}

} // namespace Furrow

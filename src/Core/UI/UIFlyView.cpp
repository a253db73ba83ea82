/*
 * Creates floating items and moves them along their path until they remove themselves. The view
 * instantiates a prefab at a screen point, injects it and then hands it a world point through
 * SetContent, which starts the routine. The routine works in world space and projects to the
 * screen on each frame, so an item stays tied to its place while the camera moves.
 */
#include "Core/UI/UIFlyView.h"

#include "Common/Utils/ViewHelper.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void UIFlyItem::SetContent(Vec3 startWorldPosition, std::string_view text) {
    // Needs a prefab with its label set; the overload without text does not touch the label.
    _text->SetText(text);
    SetContent(startWorldPosition);
}

void UIFlyItem::SetContent(Vec3 startWorldPosition) {
    _startWorldPosition = startWorldPosition;
    // The offset is drawn once, before the routine starts, so the end point stays fixed for the
    // whole flight.
    _endWorldPosition = startWorldPosition + DrawOffset();
    if (_scaleUpObject) _scaleUpObject->ScaleUp();
    StartRoutine(Move());
}

Vec3 UIFlyItem::DrawOffset() const {
    Vec3 offset = _deltaPosition;
    // Without randomizing, the loop does not run and the plain offset is used. Otherwise each axis
    // is drawn by itself: with offsets (1, 1, 1) and (3, 1, 1), x falls between 1 and 3 while y
    // and z stay 1.
    for (int axis = 0; _randomize && axis < 3; ++axis) {
        offset[axis] = GameRandom().Range(_deltaPosition[axis], _deltaPositionAlt[axis]);
    }
    return offset;
}

Routine UIFlyItem::Move() {
    // Until the next frame the item stays where it was created.
    co_await NextFrame{};
    // A lifetime of zero skips the loop, so the division below never meets it, and the item is
    // destroyed at once.
    for (float elapsed = 0; elapsed < _lifeTime;) {
        elapsed += Time::DeltaTime();
        const float progress = Math::Clamp01(elapsed / _lifeTime);
        // Each axis has its own curve, so the path can bend although its ends are fixed points.
        const Vec3 share(_moveXCurve.Evaluate(progress), _moveYCurve.Evaluate(progress),
                         _moveZCurve.Evaluate(progress));
        const Vec3 point = _startWorldPosition + share * (_endWorldPosition - _startWorldPosition);
        SceneNode().SetPosition(CameraUtils::WorldToScreenPosition(point));
        if (_canvasGroup && elapsed >= _startChangeAlphaTime) {
            // With a start of 0.5 and a lifetime of 1, an elapsed time of 0.75 gives an alpha of
            // 0.5. Before the start the alpha is left alone.
            _canvasGroup->SetAlpha(1 - Math::InverseLerp(_startChangeAlphaTime, _lifeTime, elapsed));
        }
        co_await NextFrame{};
    }
    // The item ends its own life, so whoever showed it has nothing to clean up.
    SceneNode().Destroy();
}

void UIFlyItem::Fields(FieldVisitor& field) {
    field("Text", _text);
    field("LifeTime", _lifeTime);
    field("ScaleUpObject", _scaleUpObject);
    field("MoveXCurve", _moveXCurve);
    field("MoveYCurve", _moveYCurve);
    field("MoveZCurve", _moveZCurve);
    field("DeltaPosition", _deltaPosition);
    field("Randomize", _randomize);
    field("DeltaPositionAlt", _deltaPositionAlt);
    field("StartChangeAlphaTime", _startChangeAlphaTime);
    field("CanvasGroup", _canvasGroup);
}

UIFlyItem& UIFlyView::Create(const Prefab<UIFlyItem>& prefab, Vec3 screenPosition) {
    UIFlyItem& item = Instantiate(prefab, screenPosition, Quat(), _parent.Get());
    // Runs before the caller's SetContent, so the item has its dependencies when it starts to
    // move.
    if (_container) _container->InjectTree(item.SceneNode());
    return item;
}

void UIFlyView::ShowText(Vec3 worldPosition, std::string_view text) {
    Create(_damagePrefab, CameraUtils::WorldToScreenPosition(worldPosition)).SetContent(worldPosition, text);
}

void UIFlyView::ShowHeal(Vec3 worldPosition, float value) {
    const std::string text = Text::Format("+{0}", Math::ToInt(value));
    Create(_healPrefab, CameraUtils::WorldToScreenPosition(worldPosition)).SetContent(worldPosition, text);
}

void UIFlyView::ShowInstantKill(Vec3 worldPosition) {
    Create(_instantKillPrefab, CameraUtils::WorldToScreenPosition(worldPosition)).SetContent(worldPosition);
}

void UIFlyView::ShowDodge(Vec3 worldPosition) {
    Create(_dodgePrefab, CameraUtils::WorldToScreenPosition(worldPosition)).SetContent(worldPosition);
}

void UIFlyView::ShowCanNotChangeSpeedHint(Vec3 screenPosition) {
    // This prefab is optional, and without it the hint is skipped.
    if (!_canNotChangeSpeedHint) return;
    // The item moves in world space, so the screen point is turned into a world point first.
    Create(_canNotChangeSpeedHint, screenPosition).SetContent(CameraUtils::ScreenToWorldPosition(screenPosition));
}

void UIFlyView::Fields(FieldVisitor& field) {
    field("DamagePrefab", _damagePrefab);
    field("HealPrefab", _healPrefab);
    field("InstantKillPrefab", _instantKillPrefab);
    field("DodgePrefab", _dodgePrefab);
    field("CanNotChangeSpeedHint", _canNotChangeSpeedHint);
    field("Parent", _parent);
}

} // namespace Furrow

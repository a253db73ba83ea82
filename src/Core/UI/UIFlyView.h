/*
 * Declares the floating item, which owns its motion and its end, and the view that chooses a
 * prefab for each kind of message. Content sets the timing, curves and offsets on the item, so
 * kinds can differ without code.
 */
#pragma once

#include <string_view>

#include "Engine/Animation/Curve.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Routine.h"

namespace Furrow {

namespace Ui {
class CanvasGroup;
class Label;
} // namespace Ui
class ScaleUpObject;

/// A word or a number on the screen that floats away from a point of the world, and fades.
class UIFlyItem final : public Component {
public:
    void SetContent(Vec3 startWorldPosition, std::string_view text);
    void SetContent(Vec3 startWorldPosition);

    void Fields(FieldVisitor& field) override;

private:
    Vec3 DrawOffset() const;
    Routine Move();

    Ref<Ui::Label> _text;
    float _lifeTime = 1;
    Ref<ScaleUpObject> _scaleUpObject;
    // Each curve turns the share of the lifetime that has passed into the share of the way covered
    // on its axis.
    Animation::Curve _moveXCurve = Animation::Curve::Linear();
    Animation::Curve _moveYCurve = Animation::Curve::Linear();
    Animation::Curve _moveZCurve = Animation::Curve::Linear();
    // The way from start to end, in world space.
    Vec3 _deltaPosition{1};
    bool _randomize = false;
    // The other bound for the random draw, read only when randomizing is on.
    Vec3 _deltaPositionAlt{1};
    // Seconds after which the fade begins; at 0 it lasts the whole lifetime.
    float _startChangeAlphaTime = 0;
    Ref<Ui::CanvasGroup> _canvasGroup;
    Vec3 _startWorldPosition;
    Vec3 _endWorldPosition;
};

/// Shows floating text.
class UIFlyView final : public Component, public Di::IInjectable {
public:
    void Construct(Di::Container& container) override { _container = &container; }

    // Damage and plain text share one prefab.
    void ShowDamage(Vec3 worldPosition, std::string_view text) { ShowText(worldPosition, text); }
    void ShowText(Vec3 worldPosition, std::string_view text);
    void ShowHeal(Vec3 worldPosition, float value);
    void ShowInstantKill(Vec3 worldPosition);
    void ShowDodge(Vec3 worldPosition);
    void ShowCanNotChangeSpeedHint(Vec3 screenPosition);

    void Fields(FieldVisitor& field) override;

private:
    // The caller must call SetContent on the result, since that starts the routine that moves and
    // finally destroys it.
    UIFlyItem& Create(const Prefab<UIFlyItem>& prefab, Vec3 screenPosition);

    Prefab<UIFlyItem> _damagePrefab;
    Prefab<UIFlyItem> _healPrefab;
    Prefab<UIFlyItem> _instantKillPrefab;
    Prefab<UIFlyItem> _dodgePrefab;
    Prefab<UIFlyItem> _canNotChangeSpeedHint;
    Ref<Node> _parent;
    // Null until Construct has run; items created before that are not injected.
    Di::Container* _container = nullptr;
};

class IGetUIFlyView {
public:
    virtual ~IGetUIFlyView() = default;
    virtual UIFlyView* GetUIFlyView() const = 0;
};

} // namespace Furrow

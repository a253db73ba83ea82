/*
 * Moves a toggle between two looks and reports its changes. Init must run first: it records the
 * off look, snaps to the start value and connects the toggle. After that a change of the toggle
 * reaches OnSwitch, which stores the value, calls the handler and starts three tweens.
 * ForceOnSwitch changes the look alone and leaves the value as it is.
 */
#include "Common/UI/Widgets/SwitchToggle.h"

#include "Common/Tweens/UiTweens.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

void SwitchToggle::Init(bool startValue, std::function<void(bool)> onValueChanged) {
    On = startValue;
    _onValueChanged = std::move(onValueChanged);
    auto& toggle = Helper::GetOrAddComponent<Ui::Toggle>(*this);
    toggle.SetIsOnWithoutNotify(startValue);
    // The off look is read here, so the handle must still be in its off place; ForceOnSwitch below
    // may move it.
    _handlePosition = _handleImage->Frame().AnchoredPosition();
    _backgroundDefaultColor = _backgroundImage->GetColor();
    _handleDefaultColor = _handleImage->GetColor();
    ForceOnSwitch(On);
    _toggled = toggle.OnValueChanged.Connect([this](bool on) { OnSwitch(on); });
}

void SwitchToggle::ForceOnSwitch(bool on) {
    KillTweens();
    _handleImage->Frame().SetAnchoredPosition(GetToHandlePosition(on));
    _handleImage->SetColor(GetToHandleColor(on));
    _backgroundImage->SetColor(GetToBackgroundColor(on));
}

void SwitchToggle::OnSwitch(bool on) {
    if (On == on) return;
    // Stored before the handler runs, so that a handler reading On sees the new value.
    On = on;
    if (_onValueChanged) _onValueChanged(on);
    KillTweens();
    Ui::RectTransform& handle = _handleImage->Frame();
    const float wayLeft = glm::distance(handle.AnchoredPosition(), GetToHandlePosition(on));
    // The full way is twice the off distance, as the on place mirrors it. Turning back when
    // halfway takes half of the animation time.
    const float seconds = Math::Clamp01(wayLeft / (2 * glm::length(_handlePosition))) * _animationTime;
    _tweens = {UiTweens::Tint(*_handleImage, GetToHandleColor(on), seconds),
               UiTweens::Tint(*_backgroundImage, GetToBackgroundColor(on), seconds),
               UiTweens::MoveAnchored(handle, GetToHandlePosition(on), seconds)};
    for (Animation::Tween& tween : _tweens) tween.SetUnscaled();
}

void SwitchToggle::KillTweens() {
    // Old tweens would go on writing the same position and colours. Init gets here before any
    // tween was started, with all three default-constructed.
    for (Animation::Tween& tween : _tweens) tween.Kill();
}

void SwitchToggle::Fields(FieldVisitor& field) {
    field("AnimationTime", _animationTime);
    field("HandleActiveColor", _handleActiveColor);
    field("BackgroundActiveColor", _backgroundActiveColor);
    field("HandleImage", _handleImage);
    field("BackgroundImage", _backgroundImage);
    field.Require(_handleImage && _backgroundImage, "HandleImage and BackgroundImage must be set");
}

} // namespace Furrow

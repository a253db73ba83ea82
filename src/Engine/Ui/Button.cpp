/*
 * Turns pointer events into a held state and clicks, and lets the held state change the style of
 * what is under the node. Toggle overrides Click, so the same ClickOnPress setting decides whether
 * it flips on the press or on the finished click.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {

void Button::OnPointerDown(const Pointer&) {
    Repaint(_held, true);
    OnHeldChanged.Raise(true);
    if (_clickOnPress) Click();
}

void Button::OnPointerUp(const Pointer&) {
    Repaint(_held, false);
    OnHeldChanged.Raise(false);
}

void Button::OnPointerClick() {
    if (!_clickOnPress) Click();
}

void Button::Affect(Style& style) const {
    if (!Interactable()) style.Grey = 0.85f;
    // A PressedScale of 1 turns off the darkening as well as the squeeze.
    if (!_held || _pressedScale == 1) return;
    style.Brightness *= 0.92f;
    style.Squeeze = _pressedScale;
    style.SqueezeCenter = Frame().LaidOutScreenRect().Center();
}

void Button::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("ClickOnPress", _clickOnPress);
    field("PressedScale", _pressedScale);
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_onView) _onView->SetActive(on);
}

void Toggle::Click() {
    // Flips before the base click, so that OnClick listeners already see the new state.
    SetIsOn(!_isOn);
    Button::Click();
}

void Toggle::Fields(FieldVisitor& field) {
    Button::Fields(field);
    field("IsOn", _isOn);
    field("OnView", _onView);
}

} // namespace Furrow::Ui

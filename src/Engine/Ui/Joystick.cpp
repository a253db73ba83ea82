/*
 * Turns a finger's distance from where it landed into a direction, and moves the base and the
 * handle along if they are set.
 */
#include "Engine/Ui/Joystick.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {

void Joystick::OnPointerDown(const Pointer& pointer) {
    _pressed = true;
    _origin = pointer.Position;
    if (!_base) return;
    _baseHome = _base->AnchoredPosition();
    _base->SetAnchoredPosition(_baseHome + (_origin - _base->ScreenRect().Center()) / PixelsPerUnit());
}

void Joystick::OnDrag(const Pointer& pointer) {
    // With 2 pixels to a unit and a range of 44, a drag of 44 pixels gives 44 / 88, half tilt.
    const Vec2 tilt = Math::ClampLength((pointer.Position - _origin) / (PixelsPerUnit() * _range), 1);
    // In the dead zone the direction is zero, while the handle still follows the finger.
    _direction = glm::length(tilt) > _deadZone ? tilt : Vec2();
    if (_handle) _handle->SetAnchoredPosition(tilt * _range);
}

void Joystick::OnPointerUp(const Pointer&) {
    _pressed = false;
    _direction = {};
    if (_base) _base->SetAnchoredPosition(_baseHome);
    if (_handle) _handle->SetAnchoredPosition({});
}

void Joystick::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("Base", _base);
    field("Handle", _handle);
    field("Range", _range);
    field("DeadZone", _deadZone);
    field.Require(_range > 0, "Range must be above 0");
}

} // namespace Furrow::Ui

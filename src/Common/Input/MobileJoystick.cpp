/*
 * Sums the drags of one frame into a look axis. Reading does not use the sum up; `_dragFrame`
 * tells whether it is still current.
 */
#include "Common/Input/MobileJoystick.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow {

Vec2 MobileJoystick::AxisValue() const {
    const bool rests = _dragFrame != Time::FrameCount();
    // At a sensitivity of 0.0025, a drag of 100 units gives 0.25, and 400 reaches the limit.
    return !_pressed || (rests && _stopJoyStick) ? Vec2() : Math::ClampLength(_drag * _sensitivity, 1);
}

void MobileJoystick::OnPointerDown(const Ui::Pointer&) {
    _pressed = true;
    _drag = {};
}

void MobileJoystick::OnDrag(const Ui::Pointer& pointer) {
    // Stores this frame and tests the previous one: drags of 3 and 4 within a frame add up to 7,
    // and the next frame starts from zero.
    if (std::exchange(_dragFrame, Time::FrameCount()) != Time::FrameCount()) _drag = {};
    _drag += pointer.Delta / Ui::PixelsPerUnit();
}

void MobileJoystick::OnPointerUp(const Ui::Pointer&) { _pressed = false; }

void MobileJoystick::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("Sensitivity", _sensitivity);
    field("StopJoyStick", _stopJoyStick);
}

} // namespace Furrow

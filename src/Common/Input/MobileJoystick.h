#pragma once

#include <cstdint>

#include "Engine/Ui/Control.h"

namespace Furrow {

/// The look pad: an area to drag on. A drag counts once, in canvas units, so a swipe turns the view as far at any
/// frame rate and on any screen.
class MobileJoystick final : public Ui::Control {
public:
    bool Pressed() const { return _pressed; }
    /// This frame's drag times the sensitivity, at most 1 long.
    Vec2 AxisValue() const;
    /// The axis value for a drag of one unit.
    float Sensitivity() const { return _sensitivity; }

    void OnPointerDown(const Ui::Pointer& pointer) override;
    void OnDrag(const Ui::Pointer& pointer) override;
    void OnPointerUp(const Ui::Pointer& pointer) override;
    void Fields(FieldVisitor& field) override;

private:
    /// Small, so that no real swipe reaches the limit within one frame.
    float _sensitivity = 0.0025f;
    /// When off, a resting finger keeps the last value.
    bool _stopJoyStick = true;
    Vec2 _drag;
    std::int64_t _dragFrame = -1;
    bool _pressed = false;
};

} // namespace Furrow

#pragma once

#include "Engine/Ui/Control.h"

namespace Furrow::Ui {

/// The move stick. Its base comes to wherever in the control's rectangle the finger lands, and goes back after.
class Joystick final : public Control {
public:
    bool Pressed() const { return _pressed; }
    /// Inside the unit circle.
    Vec2 Direction() const { return _direction; }
    /// How far a finger moves for full tilt, in units.
    float Range() const { return _range; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<RectTransform> _base;
    Ref<RectTransform> _handle;
    float _range = 44;
    float _deadZone = 0.1f;
    Vec2 _baseHome;
    Vec2 _origin;
    Vec2 _direction;
    bool _pressed = false;
};

} // namespace Furrow::Ui

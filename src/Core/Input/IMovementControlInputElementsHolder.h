#pragma once

namespace Furrow {

namespace Ui {
class Joystick;
}
class MobileJoystick;

/// A window with the controls that walk, look and jump.
class IMovementControlInputElementsHolder {
public:
    virtual ~IMovementControlInputElementsHolder() = default;
    virtual Ui::Joystick* MoveJoystick() const = 0;
    virtual MobileJoystick* RotateJoystick() const = 0;
    virtual bool JumpButtonPressed() const = 0;
    virtual void SetJumpButtonPressed(bool pressed) = 0;
};

} // namespace Furrow

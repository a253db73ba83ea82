#pragma once

#include "Common/UI/UIComponent.h"
#include "Core/Input/IMovementControlInputElementsHolder.h"

namespace Furrow {

namespace Ui {
class Button;
}

/// The HUD. It only holds the widgets; each feature finds its own through a holder interface.
class UICoreGame final : public UIComponent, public IMovementControlInputElementsHolder {
public:
    Ui::Joystick* MoveJoystick() const override;
    MobileJoystick* RotateJoystick() const override;
    bool JumpButtonPressed() const override { return _jumpButtonPressed; }
    void SetJumpButtonPressed(bool pressed) override { _jumpButtonPressed = pressed; }

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    Ref<Ui::Joystick> _moveJoystick;
    Ref<MobileJoystick> _rotateJoystick;
    Ref<Ui::Button> _jumpButton;
    Subscription _jumpHeld;
    bool _jumpButtonPressed = false;
};

} // namespace Furrow

#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Ui/Control.h"

namespace Furrow::Ui {

/// A control to tap. All that is under its node sinks while it is held, and is grey while it is not interactable.
class Button : public Control {
public:
    Signal<> OnClick;
    /// True when a finger comes down, and false when it leaves.
    Signal<bool> OnHeldChanged;

    bool IsHeld() const { return _held; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick() override;
    void Affect(Style& style) const override;
    void Fields(FieldVisitor& field) override;

protected:
    virtual void Click() { OnClick.Raise(); }

private:
    bool _clickOnPress = false;
    float _pressedScale = 0.94f;
    bool _held = false;
};

/// A button that is on or off.
class Toggle final : public Button {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override { SetIsOnWithoutNotify(_isOn); }
    void Click() override;

    bool _isOn = false;
    /// Active while the toggle is on.
    Ref<Node> _onView;
};

} // namespace Furrow::Ui

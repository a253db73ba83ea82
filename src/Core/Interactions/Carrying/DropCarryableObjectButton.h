/*
 * Declares the drop button, the interface of a window that has one, and the service that ticks to
 * keep it up to date.
 */
#pragma once

#include "Common/UI/Widgets/HudButton.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class CarryService;
class CharacterProvider;
class UIMainService;

// Adds nothing to the base, but gives this button a type of its own.
class DropCarryableObjectButton final : public HudButton {};

class IDropCarryableObjectButtonHolder {
public:
    virtual ~IDropCarryableObjectButtonHolder() = default;
    // Qualified because the method's name hides the class here. The service accepts null.
    virtual Furrow::DropCarryableObjectButton* DropCarryableObjectButton() const = 0;
};

/// Offers the drop button while the player holds something that it may drop.
class DropCarryableObjectButtonService final : public Di::ITickable {
public:
    DropCarryableObjectButtonService(UIMainService& windows, CharacterProvider& character, CarryService& carry)
        : _windows(windows), _character(character), _carry(carry) {}

    DropCarryableObjectButton* TryGetButton() const;
    // Passes the player's entity on as a drop by button.
    void OnButtonClicked();
    void Tick() override;

private:
    UIMainService& _windows;
    CharacterProvider& _character;
    CarryService& _carry;
};

} // namespace Furrow

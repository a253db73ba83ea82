/*
 * Fills the shared input data once per run from whichever HUD windows are open, with the keyboard
 * as a second source for walking and jumping. Movement, main button and action buttons are read in
 * turn, each through the interface that its window offers. While a popup is open or the camera is
 * being turned by force, the whole result is then reset to its defaults.
 */
#include "Core/Input/InputSystem.h"

#include "Common/Input/MobileJoystick.h"
#include "Common/UI/UIMainService.h"
#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Input/IMovementControlInputElementsHolder.h"
#include "Core/Input/InputData.h"
#include "Core/Interactions/Hud/InteractButtons.h"
#include "Engine/Scene/Input.h"
#include "Engine/Ui/Joystick.h"

namespace Furrow {

namespace {

// Gives 1, -1 or 0; two opposite keys held together cancel out.
float KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input::Current().IsHeld(positive) - Input::Current().IsHeld(negative));
}

} // namespace

void InputSystem::Run() {
    // The buttons are read even when their input is dropped, so that no click waits to be seen later.
    ReadMovement();
    ReadMainButton();
    ReadActionButtons();
    if (_windows.IsAnyPopups() || _character.Entity().Has<IsDuringForceCameraRotation>()) _input = {};
}

void InputSystem::ReadMovement() {
    const auto* hud = _windows.TryGetOpen<IMovementControlInputElementsHolder>();
    const Ui::Joystick* stick = hud ? hud->MoveJoystick() : nullptr;
    const MobileJoystick* pad = hud ? hud->RotateJoystick() : nullptr;
    // Without a stick the data goes back to its defaults, so no direction from an earlier frame
    // lingers.
    _input.MoveJoystick = stick ? JoystickData{stick->Pressed(), stick->Direction()} : JoystickData{};
    _input.RotateJoystick = pad ? JoystickData{pad->Pressed(), pad->AxisValue()} : JoystickData{};
    _input.JumpButtonPressed = hud && (hud->JumpButtonPressed() || Input::Current().IsHeld(Key::Space));

    // A pressed stick wins over the keys, and without the window the walking keys do nothing.
    if (!hud || _input.MoveJoystick.Active) return;
    const Vec2 keys(KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W));
    // W and D give (1,1), normalized to about (0.71,0.71), so a diagonal is no longer than a
    // straight direction. A zero vector has no direction and is left out.
    if (keys != Vec2(0)) _input.MoveJoystick = {true, Math::Normalized(keys)};
}

void InputSystem::ReadMainButton() {
    const auto* hud = _windows.TryGetOpen<IInteractionsInputElementsHolder>();
    MainInteractButton* button = hud ? hud->MainInteractButton() : nullptr;
    // Has to be read before the next line clears the click, or a tap that began and ended between
    // two frames would not count as pressed.
    _input.MainInteractButtonPressed = button && button->IsClickedOrHeld();
    // Takes the click away as it reads it, so one click is reported in one frame only.
    if (button) _input.MainInteractButtonClicked = std::exchange(button->Clicked, false);
}

void InputSystem::ReadActionButtons() {
    const auto* hud = _windows.TryGetOpen<IInteractActionButtonsHudHolder>();
    InteractActionButtonsHud* buttons = hud ? hud->InteractActionButtonsHud() : nullptr;
    const auto isPressed = [&](InteractActionType type) { return buttons && buttons->CheckClickedOrHoldButton(type); };
    _input.StartPlaceObjectButtonPressed = isPressed(InteractActionType::PlaceableObject);
    _input.OpenInventoryBagButtonPressed = isPressed(InteractActionType::OpenBagInventoryWindow);
    // The reset waits until both buttons have been asked.
    if (buttons) buttons->ResetClick();
}

} // namespace Furrow

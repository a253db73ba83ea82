/*
 * Binds the HUD's widget references to their names in content and feeds the jump button into the
 * flag that the movement input reads. The remaining widgets are only stored here and handed out by
 * the getters.
 */
#include "Core/UI/UICoreGame.h"

#include "Common/Input/MobileJoystick.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Joystick.h"

namespace Furrow {

Ui::Joystick* UICoreGame::MoveJoystick() const { return _moveJoystick; }

MobileJoystick* UICoreGame::RotateJoystick() const { return _rotateJoystick; }

void UICoreGame::Awake() {
    // The button is optional: without it the flag changes only through outside calls to
    // SetJumpButtonPressed.
    if (_jumpButton) _jumpHeld = _jumpButton->OnHeldChanged.Connect([this](bool held) { SetJumpButtonPressed(held); });
}

void UICoreGame::Fields(FieldVisitor& field) {
    // The base class has its fields visited as well; leaving this out would drop them.
    UIComponent::Fields(field);
    // Each string is the name that content uses, so renaming one means changing the content with
    // it.
    field("MoveJoystick", _moveJoystick);
    field("RotateJoystick", _rotateJoystick);
    field("JumpButton", _jumpButton);
    field("InventoryCountersHud", _inventoryCountersHud);
    field("MainInteractButton", _mainInteractButton);
    field("InteractActionButtonsHud", _interactActionButtonsHud);
    field("Crosshair", _crosshair);
    field("PlaceObjectHud", _placeObjectHud);
    field("OpenBuildingShopWindowButton", _openBuildingShopWindowButton);
    field("DropCarryableObjectButton", _dropCarryableObjectButton);
    field("CarrierInformationPanel", _carrierInformationPanel);
    field("OpenTopUpShopWindowButtons", _openTopUpShopWindowButtons);
    field("MoveJoystickTutorialPanel", _moveJoystickTutorialPanel);
    field("RotateJoystickTutorialPanel", _rotateJoystickTutorialPanel);
    field("LevelHud", _levelHud);
    field("InventoryNotificationsHud", _inventoryNotificationsHud);
    field("OpenInventoryBagWindowButton", _openInventoryBagWindowButton);
    field("UnsavedFarmLine", _unsavedFarmLine);
}

} // namespace Furrow

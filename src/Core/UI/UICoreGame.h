/*
 * Gathers the HUD's widgets in one component and exposes each through a small interface, so that a
 * feature depends on its own holder and not on the whole HUD. The references are filled by the
 * field visitor, and the getters return them as they are. The jump state is the one piece of input
 * kept here, written by the button's handler or by an outside caller. A new widget needs a holder
 * interface, a getter, a reference and a line in Fields.
 */
#pragma once

#include "Common/UI/UIComponent.h"
#include "Core/Harvests/BuildingShops/OpenBuildingShopWindowButton.h"
#include "Core/Input/IMovementControlInputElementsHolder.h"
#include "Core/Interactions/Carrying/CarrierInformationPanel.h"
#include "Core/Interactions/Carrying/DropCarryableObjectButton.h"
#include "Core/Interactions/Hud/Crosshair.h"
#include "Core/Interactions/Hud/InteractButtons.h"
#include "Core/Inventories/Bag/OpenInventoryBagWindowButton.h"
#include "Core/Inventories/Levels/LevelHud.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHud.h"
#include "Core/Meta/OpenTopUpShopWindowButton.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHud.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"
#include "Core/Tutorials/JoystickTutorialPanels.h"
#include "Core/UI/UnsavedFarmLine.h"

namespace Furrow {

namespace Ui {
// Only named here, since the header just refers to the type; the source file includes the full
// class to reach its signal.
class Button;
}

/// The HUD. It only holds the widgets; each feature finds its own through a holder interface.
class UICoreGame final : public UIComponent,
                         public IMovementControlInputElementsHolder,
                         public IInventoryCountersHudHolder,
                         public IInteractionsInputElementsHolder,
                         public IInteractActionButtonsHudHolder,
                         public ICrosshairHolder,
                         public IPlaceObjectHudHolder,
                         public IOpenBuildingShopWindowButtonHolder,
                         public IDropCarryableObjectButtonHolder,
                         public ICarrierInformationPanelHolder,
                         public IOpenTopUpShopWindowButtonsHolder,
                         public IMoveJoystickTutorialPanelHolder,
                         public IRotateJoystickTutorialPanelHolder,
                         public ILevelHudHolder,
                         public IInventoryNotificationsHudHolder,
                         public IOpenInventoryBagWindowButtonHolder,
                         public IUnsavedFarmLineHolder {
public:
    Ui::Joystick* MoveJoystick() const override;
    MobileJoystick* RotateJoystick() const override;
    // A held state and not an event: reading it does not clear it, so it stays true until
    // something writes false.
    bool JumpButtonPressed() const override { return _jumpButtonPressed; }
    // The button's handler and outside callers write the same flag, and the last write wins.
    void SetJumpButtonPressed(bool pressed) override { _jumpButtonPressed = pressed; }
    // The return type is written with its namespace because, inside this class, the plain name
    // means the method.
    Furrow::InventoryCountersHud* InventoryCountersHud() const override { return _inventoryCountersHud; }
    Furrow::MainInteractButton* MainInteractButton() const override { return _mainInteractButton; }
    Furrow::InteractActionButtonsHud* InteractActionButtonsHud() const override { return _interactActionButtonsHud; }
    Furrow::Crosshair* Crosshair() const override { return _crosshair; }
    Furrow::PlaceObjectHud* PlaceObjectHud() const override { return _placeObjectHud; }
    Furrow::OpenBuildingShopWindowButton* OpenBuildingShopWindowButton() const override {
        return _openBuildingShopWindowButton;
    }
    Furrow::DropCarryableObjectButton* DropCarryableObjectButton() const override { return _dropCarryableObjectButton; }
    Furrow::CarrierInformationPanel* CarrierInformationPanel() const override { return _carrierInformationPanel; }
    // Returns the list itself and not a copy, so the reference is good only as long as the HUD
    // exists.
    const std::vector<Ref<OpenTopUpShopWindowButton>>& OpenTopUpShopWindowButtons() const override {
        return _openTopUpShopWindowButtons;
    }
    // The tutorial service for this panel asks for it on every tick while the HUD is open, so it
    // must stay a cheap read.
    Furrow::MoveJoystickTutorialPanel* MoveJoystickTutorialPanel() const override { return _moveJoystickTutorialPanel; }
    Furrow::RotateJoystickTutorialPanel* RotateJoystickTutorialPanel() const override {
        return _rotateJoystickTutorialPanel;
    }
    Furrow::LevelHud* LevelHud() const override { return _levelHud; }
    Furrow::InventoryNotificationsHud* InventoryNotificationsHud() const override { return _inventoryNotificationsHud; }
    Furrow::OpenInventoryBagWindowButton* OpenInventoryBagWindowButton() const override {
        return _openInventoryBagWindowButton;
    }
    Furrow::UnsavedFarmLine* UnsavedFarmLine() const override { return _unsavedFarmLine; }

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    // References to widgets that content fills in. One that is left unset reaches callers as null,
    // so they have to check.
    Ref<Ui::Joystick> _moveJoystick;
    Ref<MobileJoystick> _rotateJoystick;
    // Has no getter, because other code needs only the pressed state.
    Ref<Ui::Button> _jumpButton;
    Ref<Furrow::InventoryCountersHud> _inventoryCountersHud;
    Ref<Furrow::MainInteractButton> _mainInteractButton;
    Ref<Furrow::InteractActionButtonsHud> _interactActionButtonsHud;
    Ref<Furrow::Crosshair> _crosshair;
    Ref<Furrow::PlaceObjectHud> _placeObjectHud;
    Ref<Furrow::OpenBuildingShopWindowButton> _openBuildingShopWindowButton;
    Ref<Furrow::DropCarryableObjectButton> _dropCarryableObjectButton;
    Ref<Furrow::CarrierInformationPanel> _carrierInformationPanel;
    // A list, unlike the others, so that several buttons can open the same shop. Its element type
    // needs no namespace, since the getter's name is in the plural and does not hide it.
    std::vector<Ref<OpenTopUpShopWindowButton>> _openTopUpShopWindowButtons;
    Ref<Furrow::MoveJoystickTutorialPanel> _moveJoystickTutorialPanel;
    Ref<Furrow::RotateJoystickTutorialPanel> _rotateJoystickTutorialPanel;
    Ref<Furrow::LevelHud> _levelHud;
    Ref<Furrow::InventoryNotificationsHud> _inventoryNotificationsHud;
    Ref<Furrow::OpenInventoryBagWindowButton> _openInventoryBagWindowButton;
    Ref<Furrow::UnsavedFarmLine> _unsavedFarmLine;
    // Kept as a member so that the connection made in Awake lasts beyond that call; its handler
    // captures this object.
    Subscription _jumpHeld;
    // Starts as not pressed, which is what readers get until the first write.
    bool _jumpButtonPressed = false;
};

} // namespace Furrow

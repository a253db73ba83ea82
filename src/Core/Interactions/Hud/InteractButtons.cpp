/*
 * Holds the press state of the on-screen interaction buttons and switches their views. A press
 * sets both a click, which lasts until it is cleared, and a hold, which ends with the pointer;
 * readers accept either. The main button chooses between three views, and the HUD component maps
 * action kinds to its two small buttons.
 */
#include "Core/Interactions/Hud/InteractButtons.h"

#include "Common/Utils/Helper.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"

namespace Furrow {

// The hold is stored before the early return, so it also works with no scale object. A repeated
// call with the same value does not start the scaling again.
void HoldButton::SetHold(bool hold) {
    _hold = hold;
    if (!_scaleUpObject || _scaleUpObject->IsScaleUp == hold) return;
    if (hold) {
        _scaleUpObject->ScaleUp();
    } else {
        _scaleUpObject->ScaleDown();
    }
}

// Both flags are set before the signal, so listeners already see the button as pressed.
void HoldButton::OnPointerDown(const Ui::Pointer&) {
    Clicked = true;
    SetHold(true);
    OnClicked.Raise();
}

void HoldButton::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("ScaleUpObject", _scaleUpObject);
}

void HoldButton::OnEnable() {
    Control::OnEnable();
    LetGo();
}

void HoldButton::OnDisable() {
    Control::OnDisable();
    LetGo();
}

// Runs on enabling and disabling alike, so a press cut short by hiding the button cannot come back
// as a hold or a late click.
void HoldButton::LetGo() {
    Clicked = false;
    SetHold(false);
}

void MainInteractButton::UpdateOverrideIcon(const Ui::Sprite* icon) {
    if (_overrideIcon) _overrideIcon->SetSprite(icon);
    // Without an image to put the icon in, the default view shows even when an icon is given.
    const bool hasIcon = _overrideIcon && icon;
    Helper::SafeSetActive(_hasOverrideView, hasIcon);
    Helper::SafeSetActive(_defaultView, !hasIcon);
}

// Passing false hides only the specific view. The caller must also call UpdateOverrideIcon to
// bring back one of the other two.
void MainInteractButton::UpdateSpecificView(bool active) {
    Helper::SafeSetActive(_specificView, active);
    if (!active) return;
    Helper::SafeSetActive(_hasOverrideView, false);
    Helper::SafeSetActive(_defaultView, false);
}

void MainInteractButton::Fields(FieldVisitor& field) {
    HoldButton::Fields(field);
    field("OverrideIcon", _overrideIcon);
    field("DefaultView", _defaultView);
    field("HasOverrideView", _hasOverrideView);
    field("SpecificView", _specificView);
    field("TutorialView", _tutorialView);
    field("View", _view);
}

void InteractActionButton::SafeSetActive(bool active) { Helper::SafeSetActive(this, active); }

InteractActionButton* InteractActionButtonsHud::ButtonFor(InteractActionType type) const {
    switch (type) {
    case InteractActionType::PlaceableObject: return _startPlaceObjectButton;
    case InteractActionType::OpenBagInventoryWindow: return _openInventoryBagButton;
    default: return nullptr;
    }
}

bool InteractActionButtonsHud::CheckClickedOrHoldButton(InteractActionType type) const {
    const InteractActionButton* button = ButtonFor(type);
    return button && button->IsClickedOrHeld();
}

void InteractActionButtonsHud::HideAllButtons() {
    if (_startPlaceObjectButton) _startPlaceObjectButton->SafeSetActive(false);
    if (_openInventoryBagButton) _openInventoryBagButton->SafeSetActive(false);
}

// Drops the clicks but not the holds, so a button still under the finger goes on counting as
// pressed.
void InteractActionButtonsHud::ResetClick() {
    if (_startPlaceObjectButton) _startPlaceObjectButton->Clicked = false;
    if (_openInventoryBagButton) _openInventoryBagButton->Clicked = false;
}

void InteractActionButtonsHud::Fields(FieldVisitor& field) {
    field("StartPlaceObjectButton", _startPlaceObjectButton);
    field("OpenInventoryBagButton", _openInventoryBagButton);
}

} // namespace Furrow

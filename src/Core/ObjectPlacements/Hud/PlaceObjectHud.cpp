/*
 * Turns button clicks into flags that stay up until ResetClicks, and switches the parts of the
 * panel on and off. Init hooks the buttons and must come before any click can count; it does not
 * check WasInit itself, so the caller does.
 */
#include "Core/ObjectPlacements/Hud/PlaceObjectHud.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void PlaceObjectHud::Init() {
    // Each listener writes through a reference to a flag of this panel, so it must not outlive the
    // panel. The subscriptions are kept in _clicks for that reason.
    const auto bind = [this](Ui::Button* button, bool& clicked) {
        _clicks += Helper::SafeOnClickAddListener(button, [&clicked] { clicked = true; });
    };
    bind(_finishPlacingButton, FinishPlacingButtonClicked);
    bind(_cancelPlacingButton, CancelPlacingButtonClicked);
    bind(_leftRotateButton, LeftRotateButtonClicked);
    bind(_rightRotateButton, RightRotateButtonClicked);
    WasInit = true;
}

void PlaceObjectHud::SetActiveView(bool active) { Helper::SafeSetActive(_view, active); }

// The two button views are opposites, so exactly one of them is asked to show at a time.
void PlaceObjectHud::SetCanPlace(bool canPlace) {
    if (_finishPlacingButton) _finishPlacingButton->SetInteractable(canPlace);
    Helper::SafeSetActive(_finishPlacingButtonCanPlaceView, canPlace);
    Helper::SafeSetActive(_finishPlacingButtonNotCanPlaceView, !canPlace);
}

void PlaceObjectHud::UpdateTutorialView(bool active) { Helper::SafeSetActive(_tutorialView, active); }

void PlaceObjectHud::ResetClicks() {
    FinishPlacingButtonClicked = CancelPlacingButtonClicked = false;
    LeftRotateButtonClicked = RightRotateButtonClicked = false;
}

void PlaceObjectHud::Fields(FieldVisitor& field) {
    field("FinishPlacingButton", _finishPlacingButton);
    field("CancelPlacingButton", _cancelPlacingButton);
    field("LeftRotateButton", _leftRotateButton);
    field("RightRotateButton", _rightRotateButton);
    field("View", _view);
    field("FinishPlacingButtonCanPlaceView", _finishPlacingButtonCanPlaceView);
    field("FinishPlacingButtonNotCanPlaceView", _finishPlacingButtonNotCanPlaceView);
    field("TutorialView", _tutorialView);
}

} // namespace Furrow

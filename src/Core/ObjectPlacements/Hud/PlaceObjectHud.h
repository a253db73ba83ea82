/*
 * Declares the placement panel and the interface through which a window hands it out. Clicks are
 * stored as public flags, so they can be acted on later in a tick and not inside the button's
 * callback.
 */
#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class Button;
}

/// The HUD's panel for placement mode. Its buttons only raise flags, which `PlaceObjectHudService` takes.
class PlaceObjectHud final : public Component {
public:
    // Set at the end of Init, so that the polling service hooks the buttons once.
    bool WasInit = false;
    bool FinishPlacingButtonClicked = false;
    bool CancelPlacingButtonClicked = false;
    bool LeftRotateButtonClicked = false;
    bool RightRotateButtonClicked = false;

    void Init();
    void SetActiveView(bool active);
    void SetCanPlace(bool canPlace);
    void UpdateTutorialView(bool active);
    void ResetClicks();

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Button> _finishPlacingButton;
    Ref<Ui::Button> _cancelPlacingButton;
    Ref<Ui::Button> _leftRotateButton;
    Ref<Ui::Button> _rightRotateButton;
    Ref<Node> _view;
    Ref<Node> _finishPlacingButtonCanPlaceView;
    Ref<Node> _finishPlacingButtonNotCanPlaceView;
    Ref<Node> _tutorialView;
    Subscriptions _clicks;
};

// Lets the panel be found through whichever open window holds it, without knowing that window's
// type.
class IPlaceObjectHudHolder {
public:
    virtual ~IPlaceObjectHudHolder() = default;
    virtual Furrow::PlaceObjectHud* PlaceObjectHud() const = 0;
};

} // namespace Furrow

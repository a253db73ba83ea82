#pragma once

#include "Core/Interactions/InteractActionType.h"
#include "Engine/Base/Signal.h"
#include "Engine/Ui/Control.h"

namespace Furrow::Ui {
class Image;
class Sprite;
} // namespace Furrow::Ui

namespace Furrow {

class ScaleUpObject;

/// A control that acts from the moment it is pressed and for as long as it is held. Showing or hiding it lets go.
class HoldButton : public Ui::Control {
public:
    /// Set by a press, however short, and cleared by `InputSystem`.
    bool Clicked = false;
    Signal<> OnClicked;

    bool Hold() const { return _hold; }
    void SetHold(bool hold);
    bool IsClickedOrHeld() const { return Clicked || _hold; }

    void OnPointerDown(const Ui::Pointer& pointer) override;
    void OnPointerUp(const Ui::Pointer&) override { SetHold(false); }
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LetGo();

    Ref<ScaleUpObject> _scaleUpObject;
    bool _hold = false;
};

/// The big button, which shows what pressing it would do.
class MainInteractButton final : public HoldButton {
public:
    Node& View() const { return _view ? *_view : SceneNode(); }
    Node* TutorialView() const { return _tutorialView; }

    /// With no icon the default view shows.
    void UpdateOverrideIcon(const Ui::Sprite* icon);
    /// The specific view, which names the seed or the product to be used, takes the place of the other two.
    void UpdateSpecificView(bool active);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Image> _overrideIcon;
    Ref<Node> _defaultView;
    Ref<Node> _hasOverrideView;
    Ref<Node> _specificView;
    Ref<Node> _tutorialView;
    Ref<Node> _view;
};

class InteractActionButton final : public HoldButton {
public:
    void SafeSetActive(bool active);
};

/// The two small buttons that come and go with what the player aims at.
class InteractActionButtonsHud final : public Component {
public:
    /// Null for a kind that has none.
    InteractActionButton* ButtonFor(InteractActionType type) const;
    bool CheckClickedOrHoldButton(InteractActionType type) const;
    void HideAllButtons();
    void ResetClick();

    void Fields(FieldVisitor& field) override;

    bool WasInit = false;

private:
    Ref<InteractActionButton> _startPlaceObjectButton;
    Ref<InteractActionButton> _openInventoryBagButton;
};

class IInteractionsInputElementsHolder {
public:
    virtual ~IInteractionsInputElementsHolder() = default;
    virtual Furrow::MainInteractButton* MainInteractButton() const = 0;
};

class IInteractActionButtonsHudHolder {
public:
    virtual ~IInteractActionButtonsHudHolder() = default;
    virtual Furrow::InteractActionButtonsHud* InteractActionButtonsHud() const = 0;
};

} // namespace Furrow

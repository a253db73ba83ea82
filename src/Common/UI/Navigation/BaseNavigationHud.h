/*
 * Switches between panels by hiding the current one before it shows the next. `Init` collects and
 * hides the panels and wires the buttons; a press then writes `OpenRequestPanelType`, and the
 * owner passes that to `TryShowNewPanel`, which may refuse. The request is not cleared here, so it
 * stays readable after it was served. The looks of the buttons are separate: they change when the
 * owner calls the update methods.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Common/UI/Navigation/BaseNavigationButton.h"
#include "Common/UI/Navigation/BaseNavigationPanel.h"

namespace Furrow {

/// A bar of tabs with a back button. A press only records which panel is wanted; the owner decides whether to show it.
template <class T>
class BaseNavigationHud : public Component {
public:
    bool WasInit = false;
    /// The panel that a button last asked for.
    T OpenRequestPanelType{};

    const T& InitPanelType() const { return _initPanelType; }
    // Before the first panel is shown this is `T{}`, which looks the same as a panel that really
    // has that type.
    T CurrentPanelType() const { return _currentPanel ? _currentPanel->PanelType() : T{}; }

    /// Hides every panel. The test, if there is one, gives true for a locked panel.
    void Init(std::function<bool(const T&)> checkLockPanelFunc) {
        _checkLockPanelFunc = std::move(checkLockPanelFunc);
        WasInit = true;
        // Otherwise a repeated call would find the panels of the call before and log them as
        // duplicates.
        _knownPanels.clear();
        for (const Ref<Panel>& panel : _panels) {
            if (panel) Register(*panel);
        }
        ForEachButton([this](Button& button) {
            // The callback holds a `Ref` and tests it, so a button that outlives the hud does
            // nothing.
            button.Init([hud = Ref(*this)](const T& type) {
                if (hud) hud->OpenRequestPanelType = type;
            });
        });
        _backClicked = Helper::SafeOnClickAddListener(_openPreviousMainPanelButton, [this] {
            if (_previousMainPanel) OpenRequestPanelType = _previousMainPanel->PanelType();
        });
    }

    /// Gives whether the panel changed.
    bool TryShowNewPanel(const T& panelType) {
        // A locked, current or unknown type is refused before anything is touched, so the shown
        // panel stays.
        Panel* panel = IsLocked(panelType) || IsCurrent(panelType) ? nullptr : FindPanel(panelType);
        if (!panel) return false;
        if (_currentPanel) {
            // One step is remembered and not a history: after panels 1, 2 and 3 the back button
            // asks for 2, and once 2 is shown it asks for 3.
            _previousMainPanel = _currentPanel;
            _currentPanel->Hide();
        }
        // Set before `Show`, so listeners of `OnShown` already read the new `CurrentPanelType`.
        _currentPanel = panel;
        panel->Show();
        return true;
    }

    void UpdateButtonsView() {
        ForEachButton([this](Button& button) {
            button.SetSelectView(IsCurrent(button.PanelType()));
            button.SetLockView(IsLocked(button.PanelType()));
        });
    }

    // The list is the whole state: a button whose type is not in it loses its mark, and an empty
    // list clears them all.
    void UpdateButtonsTutorialView(const std::vector<T>& panelTypes) {
        ForEachButton([&](Button& button) { button.UpdateTutorialView(Lists(panelTypes, button)); });
    }

    void UpdateNotificationsView(const std::vector<T>& panelTypes) {
        ForEachButton([&](Button& button) { button.UpdateNotification(Lists(panelTypes, button)); });
    }

    /// Zero when that panel has no button.
    Vec3 GetButtonPosition(const T& panelType) const {
        for (const Ref<Button>& button : _buttons) {
            if (button && button->PanelType() == panelType) return button->SceneNode().Position();
        }
        return {};
    }

    void Fields(FieldVisitor& field) override {
        field("InitPanelType", _initPanelType);
        field("Panels", _panels);
        field("Buttons", _buttons);
        field("OpenPreviousMainPanelButton", _openPreviousMainPanelButton);
    }

private:
    using Panel = BaseNavigationPanel<T>;
    using Button = BaseNavigationButton<T>;

    static bool Lists(const std::vector<T>& types, const Button& button) {
        return std::find(types.begin(), types.end(), button.PanelType()) != types.end();
    }

    bool IsLocked(const T& type) const { return _checkLockPanelFunc && _checkLockPanelFunc(type); }
    bool IsCurrent(const T& type) const { return _currentPanel && _currentPanel->PanelType() == type; }

    void Register(Panel& panel) {
        // A second panel of the same type is logged and hidden but not listed, so the first one in
        // `_panels` is the one that opens.
        if (FindPanel(panel.PanelType())) {
            Log::Error("{} has the type of another panel", panel.SceneNode().Path());
        } else {
            _knownPanels.emplace_back(panel);
        }
        panel.Hide();
    }

    Panel* FindPanel(const T& type) const {
        for (const Ref<Panel>& panel : _knownPanels) {
            if (panel && panel->PanelType() == type) return panel;
        }
        return nullptr;
    }

    template <class Visit>
    void ForEachButton(const Visit& visit) {
        for (const Ref<Button>& button : _buttons) {
            if (button) visit(*button);
        }
    }

    T _initPanelType{};
    std::vector<Ref<Panel>> _panels;
    std::vector<Ref<Button>> _buttons;
    Ref<Ui::Button> _openPreviousMainPanelButton;
    std::function<bool(const T&)> _checkLockPanelFunc;
    /// One of each type, from `Init` on.
    std::vector<Ref<Panel>> _knownPanels;
    Ref<Panel> _currentPanel;
    Ref<Panel> _previousMainPanel;
    Subscription _backClicked;
};

} // namespace Furrow

#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class ScrollView;
}
class UIMain;

/// A window: any screen of the game, the HUD too. `UIMainService::Get` makes one, and `Hide` ends it.
class UIComponent : public Component {
public:
    bool OverrideShowAnimateTime = false;
    float ShowAnimateTime = 0.5f;
    bool OverrideHideAnimateTime = false;
    float HideAnimateTime = 0.5f;
    Signal<> OnShowStartedEvent;

    void Show();
    void Hide();
    void SetMain(UIMain& main);

    virtual void OnShowStarted();
    virtual void OnShowEnded() { _needUpdateScrollRect = false; }
    virtual void OnHide() {}
    virtual void Prepare() {}
    /// A popup lies over the other windows, animates, and keeps fingers from what is under it.
    virtual bool IsPopup() const { return false; }
    virtual bool CanShowAdsBanner() const { return false; }
    virtual bool IsAllowJoystick() const { return true; }

    Node& Transform() const { return SceneNode(); }
    /// What the popup animation scales.
    Node& ScaleUpDummy() const { return IsPopup() && _scaleUpDummy ? *_scaleUpDummy : SceneNode(); }
    bool IsVisible() const { return SceneNode().ActiveInHierarchy(); }

    // Whether each optional setting has any effect on this window.
    bool CanShowOvverideShowAnimateTime() const { return IsPopup() && OverrideShowAnimateTime; }
    bool CanShowOvverideHideAnimateTime() const { return IsPopup() && OverrideHideAnimateTime; }
    bool CanShowScrollRectSettings() const { return IsPopup() && _hasScrollRect; }

    /// This window as a class or an interface, or null. Services ask every frame, so the answer is remembered.
    template <class T>
    T* As() {
        static const std::size_t slot = NewViewSlot();
        if (slot >= _views.size()) _views.resize(slot + 1);
        if (!_views[slot]) _views[slot] = dynamic_cast<T*>(this);
        return static_cast<T*>(*_views[slot]);
    }

    void Fields(FieldVisitor& field) override;

protected:
    void Update() override;

private:
    static std::size_t NewViewSlot();

    Ref<Node> _scaleUpDummy;
    bool _hasScrollRect = false;
    Ref<Ui::ScrollView> _scrollRect;
    Ref<UIMain> _uiMain;
    bool _needUpdateScrollRect = false;
    std::vector<std::optional<void*>> _views;
};

} // namespace Furrow

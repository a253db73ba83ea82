/*
 * Lets one tab of a navigation bar report presses and show its state. The bar hands a callback to
 * `Init`, and a press passes the tab's type to it; nothing is opened here. Selection, lock,
 * tutorial mark and notification are pushed in through separate setters, which store nothing, so
 * the bar must call them again when something changes.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Tutorials/TutorialView.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Furrow {

/// The button of one tab, which grows while its tab is the current one.
template <class T>
class BaseNavigationButton : public Component {
public:
    const T& PanelType() const { return _panelType; }

    void Init(std::function<void(const T&)> onOpenPanelButtonClicked) {
        _onOpenPanelButtonClicked = std::move(onOpenPanelButtonClicked);
        _clicked = Helper::SafeOnClickAddListener(_openPanelButton, [this] {
            if (_onOpenPanelButtonClicked) _onOpenPanelButtonClicked(_panelType);
        });
    }

    void SetSelectView(bool isSelected) {
        // The width is a share and not a size: with the defaults, the current one of four tabs
        // weighs 1.5 out of 4.5 and each other tab 1.
        const float width = isSelected ? _selectFlexibleWidthOfLayoutElement : _defaultFlexibleWidthOfLayoutElement;
        if (_layoutElement) _layoutElement->SetFlexibleWidth(width);
        Helper::SafeSetActive(_selectViews, isSelected);
        // This call comes second, so a node put in both lists follows it and shows only while the
        // tab is not selected.
        Helper::SafeSetActive(_notSelectViews, !isSelected);
    }

    // Changes looks only and leaves `_openPanelButton` alone, so a press on a locked tab can still
    // reach the callback; `TryShowNewPanel` is what refuses it.
    void SetLockView(bool isLocked) {
        Helper::SafeSetActive(_lockViews, isLocked);
        Helper::SafeSetActive(_unlockViews, !isLocked);
    }

    void UpdateTutorialView(bool isTutorial) {
        if (_tutorialView) _tutorialView->SetActiveTutorial(isTutorial);
    }

    void UpdateNotification(bool isActive) { Helper::SafeSetActive(_notification, isActive); }

    void Fields(FieldVisitor& field) override {
        field("PanelType", _panelType);
        field("OpenPanelButton", _openPanelButton);
        field("DefaultFlexibleWidthOfLayoutElement", _defaultFlexibleWidthOfLayoutElement);
        field("SelectFlexibleWidthOfLayoutElement", _selectFlexibleWidthOfLayoutElement);
        field("LayoutElement", _layoutElement);
        field("LockViews", _lockViews);
        field("UnlockViews", _unlockViews);
        field("SelectViews", _selectViews);
        field("NotSelectViews", _notSelectViews);
        field("TutorialView", _tutorialView);
        field("Notification", _notification);
    }

private:
    T _panelType{};
    Ref<Ui::Button> _openPanelButton;
    float _defaultFlexibleWidthOfLayoutElement = 1;
    float _selectFlexibleWidthOfLayoutElement = 1.5f;
    Ref<Ui::LayoutElement> _layoutElement;
    std::vector<Ref<Node>> _lockViews;
    std::vector<Ref<Node>> _unlockViews;
    std::vector<Ref<Node>> _selectViews;
    std::vector<Ref<Node>> _notSelectViews;
    Ref<TutorialView> _tutorialView;
    Ref<Node> _notification;
    std::function<void(const T&)> _onOpenPanelButtonClicked;
    Subscription _clicked;
};

} // namespace Furrow

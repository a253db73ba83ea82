/*
 * Passes a window's show and hide to its `UIMain`, which calls back into the window's hooks;
 * `SetMain` must come first, since both use `_uiMain` untested.
 */
#include "Common/UI/UIComponent.h"

#include "Common/UI/UIMain.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/ScrollView.h"

namespace Furrow {

void UIComponent::Show() { _uiMain->Show(*this); }

void UIComponent::Hide() { _uiMain->Hide(*this); }

void UIComponent::SetMain(UIMain& main) { _uiMain = main; }

void UIComponent::OnShowStarted() {
    _needUpdateScrollRect = true;
    OnShowStartedEvent.Raise();
}

void UIComponent::Update() {
    // The flag stays set from `OnShowStarted` until `OnShowEnded`, so the view is held at 1
    // throughout the show animation.
    if (_needUpdateScrollRect && _scrollRect && _scrollRect->Vertical()) _scrollRect->SetVerticalNormalizedPosition(1);
}

// Gives each type asked of `As` one number for the whole program, the same index in every window's
// `_views`.
std::size_t UIComponent::NewViewSlot() {
    static std::size_t count = 0;
    return count++;
}

void UIComponent::Fields(FieldVisitor& field) {
    field("OverrideShowAnimateTime", OverrideShowAnimateTime);
    field("ShowAnimateTime", ShowAnimateTime);
    field("OverrideHideAnimateTime", OverrideHideAnimateTime);
    field("HideAnimateTime", HideAnimateTime);
    field("ScaleUpDummy", _scaleUpDummy);
    field("HasScrollRect", _hasScrollRect);
    field("ScrollRect", _scrollRect);
}

} // namespace Furrow

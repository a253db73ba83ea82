/*
 * Connects the buttons of the fake ad windows to the callbacks given through `SetContent`. The
 * first tap disconnects the buttons, runs its callback and hides the window.
 */
#include "Common/Ads/FakeAdsWindows.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void FakeAdsWindow::AnswerWith(Ui::Button* button, const std::function<void()>& callback) {
    _clicks += Helper::SafeOnClickAddListener(button, [this, &callback] {
        // The connections of all buttons are shared, so answering with OK also disables Cancel.
        // This comes before the callback, which may run any code.
        _clicks.Clear();
        if (callback) callback();
        Hide();
    });
}

void FakeRewardedAdsWindow::SetContent(std::function<void()> onOk, std::function<void()> onCancel) {
    _onOk = std::move(onOk);
    _onCancel = std::move(onCancel);
}

void FakeRewardedAdsWindow::Start() {
    // The member is passed by reference, so a callback set after `Start` is still the one that
    // runs.
    AnswerWith(_okButton, _onOk);
    AnswerWith(_cancelButton, _onCancel);
}

void FakeRewardedAdsWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("OkButton", _okButton);
    field("CancelButton", _cancelButton);
}

void FakeInterstitialAdsWindow::Start() { AnswerWith(_closeButton, _onClose); }

void FakeInterstitialAdsWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("CloseButton", _closeButton);
}

} // namespace Furrow

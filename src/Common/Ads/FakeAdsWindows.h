#pragma once

#include <functional>

#include "Common/UI/UIComponent.h"

/// What the editor shows in place of ads.
namespace Furrow {

namespace Ui {
class Button;
}

/// A popup that is answered once: a second tap while it fades does nothing.
class FakeAdsWindow : public UIComponent {
public:
    bool IsPopup() const final { return true; }

protected:
    /// The callback is read at the time of the tap, so it has to be a member.
    void AnswerWith(Ui::Button* button, const std::function<void()>& callback);

private:
    void OnDestroy() override { _clicks.Clear(); }

    Subscriptions _clicks;
};

class FakeRewardedAdsWindow final : public FakeAdsWindow {
public:
    void SetContent(std::function<void()> onOk, std::function<void()> onCancel);

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;

    Ref<Ui::Button> _okButton;
    Ref<Ui::Button> _cancelButton;
    std::function<void()> _onOk;
    std::function<void()> _onCancel;
};

class FakeInterstitialAdsWindow final : public FakeAdsWindow {
public:
    void SetContent(std::function<void()> onClose) { _onClose = std::move(onClose); }

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;

    Ref<Ui::Button> _closeButton;
    std::function<void()> _onClose;
};

} // namespace Furrow

/*
 * Holds one product and one buy callback for a popup whose buttons both end by hiding it.
 * `SetContent` has to come before the buy button can do anything, since a click without a config
 * is ignored.
 */
#pragma once

#include <functional>

#include "Common/UI/UIComponent.h"

namespace Furrow {

namespace Ui {
class Button;
}
class PurchaseConfig;

/// What the editor shows in place of the store's own dialog.
class FakeBuyPurchaseWindow final : public UIComponent {
public:
    void SetContent(const PurchaseConfig& config, std::function<void(const PurchaseConfig&)> onBuy);

    bool IsPopup() const override { return true; }
    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void OnDestroy() override { _clicks.Clear(); }
    void OnBuyClicked();

    Ref<Ui::Button> _buyButton;
    Ref<Ui::Button> _closeButton;
    // Borrowed, so the config must outlive the window's use of it.
    const PurchaseConfig* _config = nullptr;
    std::function<void(const PurchaseConfig&)> _onBuy;
    Subscriptions _clicks;
};

} // namespace Furrow

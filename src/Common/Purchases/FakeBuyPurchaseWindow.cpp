#include "Common/Purchases/FakeBuyPurchaseWindow.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void FakeBuyPurchaseWindow::SetContent(const PurchaseConfig& config, std::function<void(const PurchaseConfig&)> onBuy) {
    _config = &config;
    _onBuy = std::move(onBuy);
}

void FakeBuyPurchaseWindow::Awake() {
    _clicks += Helper::SafeOnClickAddListener(_buyButton, [this] { OnBuyClicked(); });
    _clicks += Helper::SafeOnClickAddListener(_closeButton, [this] {
        _clicks.Clear();
        Hide();
    });
}

void FakeBuyPurchaseWindow::OnBuyClicked() {
    if (!_config) return;
    // The window takes a moment to fade, and a second tap in that time must not buy again.
    _clicks.Clear();
    if (_onBuy) _onBuy(*_config);
    Hide();
}

void FakeBuyPurchaseWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("BuyButton", _buyButton);
    field("CloseButton", _closeButton);
}

} // namespace Furrow

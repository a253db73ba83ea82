#include "Common/Purchases/FakeBuyPurchaseService.h"

#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/FakeBuyPurchaseWindow.h"
#include "Common/UI/UIMainService.h"

namespace Furrow {

FakeBuyPurchaseService::FakeBuyPurchaseService(BuyPurchaseService& buying, UIMainService& windows)
    : _buying(buying), _windows(windows),
      _activations(buying.OnFakeBuyActivated.Connect([this](auto& config) { ShowFakeWindow(config); })) {}

void FakeBuyPurchaseService::ShowFakeWindow(const PurchaseConfig& config) {
    // A request that comes while the window is open is dropped, and the first one keeps its
    // content.
    if (_windows.IsOpen<FakeBuyPurchaseWindow>()) return;
    auto* window = _windows.Get<FakeBuyPurchaseWindow>();
    if (!window) return;
    window->SetContent(config, [&buying = _buying](const PurchaseConfig& bought) { buying.BuyProductEditor(bought); });
    window->Show();
}

} // namespace Furrow

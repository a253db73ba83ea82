/*
 * Routes a purchase by platform: off a device it only raises a signal with the config, and on one
 * it tells analytics and then asks the store for the product by its InGameId.
 */
#include "Common/Purchases/BuyPurchaseService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Purchases/PurchaseSettings.h"

namespace Furrow {

void BuyPurchaseService::BuyProduct(const PurchaseConfig* config) {
    if (!config) return;
    if (!_purchases.IsDevice()) return OnFakeBuyActivated.Raise(*config);
    // Sent before the store's checks, so it also goes out for a purchase that BuyInStore then
    // drops.
    _analytics.StartInapp(config->InGameId);
    BuyInStore(config->InGameId);
}

void BuyPurchaseService::BuyInStore(const std::string& id) {
    const PurchaseSettings& settings = _purchases.Settings();
    // Comes first because the lookup below already needs the controller.
    if (!_purchases.IsInitialized()) return settings.DebugLog("BuyProductID FAIL. Not initialized.");
    const Services::StoreProduct* product = _purchases.Controller()->FindProduct(id);
    if (!product) return settings.DebugLog("BuyProductID FAIL. Product not found: " + id);
    if (!product->AvailableToPurchase) {
        return settings.DebugLog("BuyProductID FAIL. Product is not found or is not available for purchase: " + id);
    }
    Log::Info("Purchasing product asynchronously: '{}'", product->Id);
    // This only starts the purchase; its outcome is not known when the call returns.
    _purchases.Controller()->InitiatePurchase(*product);
}

} // namespace Furrow

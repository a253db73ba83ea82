#pragma once

#include "Engine/Base/Signal.h"

namespace Furrow {

class ProxyAnalyticsService;
class PurchaseConfig;
class PurchaseService;

/// Starts a purchase: in the store, or in the editor's fake window. One that cannot start only writes a debug line.
class BuyPurchaseService {
public:
    BuyPurchaseService(PurchaseService& purchases, ProxyAnalyticsService& analytics)
        : _purchases(purchases), _analytics(analytics) {}

    /// Does nothing for null.
    void BuyProduct(const PurchaseConfig* config);
    void BuyProductEditor(const PurchaseConfig& config) { OnEditorBought.Raise(config); }

    Signal<const PurchaseConfig&> OnFakeBuyActivated;
    Signal<const PurchaseConfig&> OnEditorBought;

private:
    void BuyInStore(const std::string& id);

    PurchaseService& _purchases;
    ProxyAnalyticsService& _analytics;
};

} // namespace Furrow

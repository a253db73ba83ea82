#pragma once

#include <functional>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Services/StoreSdk.h"

namespace Furrow {

class AssetProvider;
class PurchaseService;
class PurchaseSettings;

namespace Services {
class IKeyValueStore;
struct Platform;
} // namespace Services

/// A purchase that the store has reported, and what it will be told.
struct ProcessedPurchase {
    const Services::PurchaseRecord& Record;
    /// A listener that sets this to `Pending` owes a call of `PurchaseService::ConfirmPendingPurchase`.
    Services::PurchaseProcessingResult Answer = Services::PurchaseProcessingResult::Complete;
};

/// Listens to the store for `PurchaseService`.
class PurchaseEventsHandler final : public Services::IStoreListener {
public:
    explicit PurchaseEventsHandler(PurchaseService& service) : _service(service) {}

    void OnInitialized(Services::IStoreController& controller, Services::IStoreExtensions& extensions) override;
    void OnInitializeFailed(Services::StoreInitializationFailure reason,
                            const std::optional<std::string>& message) override;
    void OnPurchaseFailed(const Services::StoreProduct& product, Services::PurchaseFailure reason) override;
    Services::PurchaseProcessingResult ProcessPurchase(const Services::PurchaseRecord& purchase) override;

private:
    PurchaseService& _service;
};

/// Registers the game's products with the in-app store, and keeps their prices.
class PurchaseService final : public Di::IInitializable {
public:
    PurchaseService(AssetProvider& assets, Services::IStoreSdk& sdk, Services::IKeyValueStore& priceCache,
                    const Services::Platform& platform)
        : _assets(assets), _sdk(sdk), _priceCache(priceCache), _platform(platform) {}

    void Initialize() override;
    void ConfirmPendingPurchase(const Services::PurchaseRecord& purchase) { _sdk.ConfirmPendingPurchase(purchase); }

    bool IsDevice() const;
    bool IsInitialized() const { return !IsDevice() || (_controller && _extensions); }
    /// Both are null until the store has started.
    Services::IStoreController* Controller() const { return _controller; }
    Services::IStoreExtensions* Extensions() const { return _extensions; }
    const PurchaseSettings& Settings() const;

    /// It stays set when the store fails to start.
    bool Initializing = false;
    bool Restoring = false;
    Signal<ProcessedPurchase&> OnPurchaseProcessed;

private:
    friend class PurchaseEventsHandler;

    void CacheDollarPrices();
    std::vector<Services::ProductDefinition> BuildCatalogue() const;
    void CachePrice(const Services::StoreProduct& product);

    AssetProvider& _assets;
    Services::IStoreSdk& _sdk;
    Services::IKeyValueStore& _priceCache;
    const Services::Platform& _platform;
    Services::IStoreController* _controller = nullptr;
    Services::IStoreExtensions* _extensions = nullptr;
    PurchaseEventsHandler _eventsHandler{*this};
};

/// Asks Apple's store, which wants a button for it, for what the player owns.
class RestorePurchaseService {
public:
    RestorePurchaseService(PurchaseService& purchases, Services::IStoreSdk& sdk) : _purchases(purchases), _sdk(sdk) {}

    /// Calls back with false, at once, on any other store or on one that has not started.
    void RestorePurchases(std::function<void(bool)> onFinished);

private:
    PurchaseService& _purchases;
    Services::IStoreSdk& _sdk;
};

} // namespace Furrow

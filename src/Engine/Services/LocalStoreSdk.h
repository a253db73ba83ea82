#pragma once

#include <set>

#include "Engine/Services/DelayedReplies.h"
#include "Engine/Services/StoreSdk.h"

namespace Furrow::Services {

class ServiceJournal;

/// Stands in for the in-app store, and takes no money. Left alone, it starts, offers all that is registered at the
/// price that the catalogue gives, and lets every purchase through.
class LocalStoreSdk final : public IStoreSdk, private IStoreController, private IStoreExtensions {
public:
    explicit LocalStoreSdk(ServiceJournal& journal) : _journal(journal) {}

    void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener& listener) override;
    void ConfirmPendingPurchase(const PurchaseRecord& purchase) override;
    bool IsAppleStore() const override { return Apple; }

    // The rest is for tests.
    PurchaseRecord NewPurchase(std::string_view productId);
    /// Reports the purchase to the game at once.
    void Deliver(const PurchaseRecord& purchase);

    bool Apple = false;
    std::optional<StoreInitializationFailure> FailInitialization;
    std::optional<PurchaseFailure> FailPurchases;
    std::set<std::string> UnavailableProducts;
    /// The ids of the products that are reported as bought while the store starts, and when it restores.
    std::vector<std::string> Replays;
    /// The purchases that the game has been told of and has not finished with.
    std::vector<PurchaseRecord> Unconfirmed;

private:
    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void()> onFinished) override;
    void Replay();

    ServiceJournal& _journal;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    int _transactions = 0;
    DelayedReplies _replies;
};

} // namespace Furrow::Services

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the game asks of an in-app store.
namespace Furrow::Services {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { Unknown, UserCancelled, PaymentDeclined, ProductUnavailable };

/// A line of the catalogue that the game registers.
struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    /// By the name of the store.
    std::map<std::string, std::string, std::less<>> StoreSpecificIds;
    /// The price that the game's content gives, in US dollars. A store quotes its own; a stand-in quotes this.
    double Usd = 0;
};

struct ProductMetadata {
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    bool AvailableToPurchase = true;
    ProductMetadata Metadata;
};

/// Something that was paid for. The transaction id must never reach a log.
struct PurchaseRecord {
    StoreProduct Product;
    std::string TransactionId;
    bool HasReceipt = true;
};

/// The store reports a `Pending` purchase again at every start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null for an id that is not in the catalogue.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
    /// Apple's store only. Reports what the player owns to the listener, and then calls back.
    virtual void RestoreTransactions(std::function<void()> onFinished) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, const std::optional<std::string>& message) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
    /// For an earlier run's purchase this may come before `OnInitialized`.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseRecord& purchase) = 0;
};

class IStoreSdk {
public:
    virtual ~IStoreSdk() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener& listener) = 0;
    virtual void ConfirmPendingPurchase(const PurchaseRecord& purchase) = 0;
    /// True on an iPhone or a Mac.
    virtual bool IsAppleStore() const = 0;
};

} // namespace Furrow::Services

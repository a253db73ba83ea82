#pragma once

#include <string>
#include <string_view>

#include "Common/Rewards/RewardData.h"
#include "Engine/Content/Asset.h"
#include "Engine/Services/StoreSdk.h"

namespace Furrow {

namespace Services {
class IKeyValueStore;
struct Platform;
} // namespace Services

/// One product of the in-app store.
class PurchaseConfig final : public Asset {
public:
    static constexpr std::string_view StoreName = "GooglePlay";

    Services::ProductType ProductType = Services::ProductType::Consumable;
    std::string InGameId;
    std::string AppleStoreId;
    /// A product without one is not registered.
    std::string GooglePlayId;
    float Usd = 0;
    RewardList RewardDatas;

    const std::string& StoreId() const { return GooglePlayId; }
    bool IsBought() const;
    bool CanBuy() const { return !IsBought(); }

    // What the in-app store last quoted is kept between runs, so that a price shows before it has answered.
    std::string LocalizedPrice(const Services::IKeyValueStore& cache) const;
    void SetLocalizedPrice(Services::IKeyValueStore& cache, std::string price) const;
    std::string IsoCurrencyCode(const Services::IKeyValueStore& cache) const;
    void SetIsoCurrencyCode(Services::IKeyValueStore& cache, std::string code) const;
    /// "4.99 USD".
    std::string LocalizedPriceString(const Services::IKeyValueStore& cache, const Services::Platform& platform) const;
    /// The first number in the price. With none it warns and gives 0.
    double GetLocalizedPriceDecimal(const Services::IKeyValueStore& cache) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

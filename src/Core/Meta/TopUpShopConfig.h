#pragma once

#include <string>
#include <vector>

#include "Common/Rewards/RewardData.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

class PurchaseConfig;

enum class TopUpShopItemBuyType { Purchase, Ads };

/// One offer: a store product, or rewards for watching an ad.
class TopUpShopItemData {
public:
    std::string Id;
    std::string Title;
    std::string Description;
    const Ui::Sprite* Icon = nullptr;
    TopUpShopItemBuyType BuyType = TopUpShopItemBuyType::Purchase;
    const Furrow::PurchaseConfig* PurchaseConfig = nullptr;
    /// Seconds of wall-clock time before the ad can be watched again.
    float AdsReloadTime = 3600;

    const RewardList& AdsRewards() const { return _rewards; }
    bool ShowPurchaseSettings() const { return BuyType == TopUpShopItemBuyType::Purchase; }
    bool ShowAdsSettings() const { return BuyType == TopUpShopItemBuyType::Ads; }

    void Fields(FieldVisitor& field);

private:
    RewardList _rewards;
};

class TopUpShopConfig final : public Asset {
public:
    /// In the order they are shown.
    std::vector<TopUpShopItemData> ShopItems;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

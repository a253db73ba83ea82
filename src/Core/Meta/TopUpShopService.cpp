/*
 * Sends an offer to the store or to the rewarded ads, according to its buy type. For an ad, the
 * rewards and the new cooldown come only with the success callback.
 */
#include "Core/Meta/TopUpShopService.h"

#include "Common/Ads/RewardedAdsService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Rewards/IRewardService.h"
#include "Common/Rewards/RewardsConfig.h"
#include "Common/Rewards/Windows/RewardsWindowService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void TopUpShopService::TryBuy(const TopUpShopItemInfo* offer) {
    if (!offer) return;
    switch (offer->Data->BuyType) {
    case TopUpShopItemBuyType::Ads: return TryWatchAd(*offer);
    case TopUpShopItemBuyType::Purchase: return _buying.BuyProduct(offer->Data->PurchaseConfig);
    }
    // Reached only when the stored value is none of the enum's members.
    throw std::out_of_range("BuyType");
}

void TopUpShopService::TryWatchAd(const TopUpShopItemInfo& offer) {
    if (offer.IsCoolingDown()) return;
    // Holds the service weakly and the offer by value: once the service is gone the lock fails and
    // the callback does nothing.
    const auto reward = [shop = std::weak_ptr(_self), offer] {
        if (const auto alive = shop.lock()) (*alive)->OnRVSuccessfully(offer);
    };
    _ads.ShowRewardedIfPossible(
        {.Source = "TopUp", .ItemId = offer.Data->Id, .OnSuccessfully = reward, .AdsType = AdsType::Rewarded});
}

void TopUpShopService::OnRVSuccessfully(const TopUpShopItemInfo& offer) {
    // Starts the cooldown: with a reload time of 3600, the offer has 3000 seconds left after 600.
    offer.State->LastAdsTime = TimeManager::Timestamp();
    const RewardList& rewards = offer.Data->AdsRewards();
    _rewards.GiveRewards(rewards);
    _rewardsWindow.ShowRewards(rewards, _assets.Settings().RewardsConfig->PurchaseBoughtRewardsLogicData.get());
}

} // namespace Furrow

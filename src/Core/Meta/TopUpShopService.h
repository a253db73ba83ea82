#pragma once

#include <memory>

#include "Core/Meta/TopUpShopItemInfo.h"

namespace Furrow {

class AssetProvider;
class BuyPurchaseService;
class IRewardService;
class RewardedAdsService;
class RewardsWindowService;

/// Gets the player an offer, by an ad or through the store.
class TopUpShopService {
public:
    TopUpShopService(AssetProvider& assets, RewardedAdsService& ads, BuyPurchaseService& buying,
                     IRewardService& rewards, RewardsWindowService& rewardsWindow)
        : _assets(assets), _ads(ads), _buying(buying), _rewards(rewards), _rewardsWindow(rewardsWindow) {}

    /// Does nothing for null, or for an ad offer that is cooling down.
    void TryBuy(const TopUpShopItemInfo* offer);
    void OnRVSuccessfully(const TopUpShopItemInfo& offer);

private:
    void TryWatchAd(const TopUpShopItemInfo& offer);

    AssetProvider& _assets;
    RewardedAdsService& _ads;
    BuyPurchaseService& _buying;
    IRewardService& _rewards;
    RewardsWindowService& _rewardsWindow;
    /// A request is held by the project, so it may outlast this scene.
    std::shared_ptr<TopUpShopService*> _self = std::make_shared<TopUpShopService*>(this);
};

} // namespace Furrow

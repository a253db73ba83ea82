/*
 * Opens the rewards window with the product's rewards whenever a grant is announced. Restored
 * purchases do not raise that signal, so they open nothing.
 */
#include "Common/Purchases/PurchaseRewardViewService.h"

#include "Common/Purchases/PurchaseConfig.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Rewards/RewardsConfig.h"
#include "Common/Rewards/Windows/RewardsWindowService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PurchaseRewardViewService::PurchaseRewardViewService(PurchaseRewardService& purchases, RewardsWindowService& window,
                                                     AssetProvider& assets) {
    // The settings are looked up at each grant, and both captured services must outlive the
    // subscription.
    _grants = purchases.OnRewardGiven.Connect([&window, &assets](const PurchaseConfig& config) {
        window.ShowRewards(config.RewardDatas, assets.Settings().RewardsConfig->PurchaseBoughtRewardsLogicData.get());
    });
}

} // namespace Furrow

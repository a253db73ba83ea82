/*
 * Reads the reward settings from content and insists on a default cell prefab; the show logic is
 * left optional.
 */
#include "Common/Rewards/RewardsConfig.h"

#include "Common/Rewards/Windows/RewardWindowShowLogic.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// Defined here, where the included header completes `RewardWindowShowLogicData`, because the
// `unique_ptr` member has to be able to delete it.
RewardsConfig::RewardsConfig() = default;

RewardsConfig::~RewardsConfig() = default;

void RewardsConfig::Fields(FieldVisitor& field) {
    field("DefaultRewardCellPrefab", DefaultRewardCellPrefab);
    field("PurchaseBoughtRewardsLogicData", PurchaseBoughtRewardsLogicData);
    field.Require(static_cast<bool>(DefaultRewardCellPrefab), "DefaultRewardCellPrefab must be set");
}

} // namespace Furrow

/*
 * Buys levels for as long as the experience allows, and grants the rewards of each step right
 * after it is bought.
 */
#include "Core/Inventories/Levels/LevelService.h"

#include "Common/Rewards/IRewardService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"

namespace Furrow {

bool LevelService::TryLevelUp() {
    if (!_levels.CanBuyLevel()) return false;
    _levels.BuyLevel();
    // The level is read after the purchase, and the lookup goes one entry back: level 1 gives
    // entry 0, the step just paid for.
    _rewards.GiveRewards(_levels.LevelsConfig().GetCurrentOrLastLevelData(_levels.GetCurrentLevel())->Rewards);
    return true;
}

void LevelService::TryFewLevelUps() {
    while (TryLevelUp()) {
    }
}

} // namespace Furrow

#pragma once

#include "Common/Save/GameState.h"
#include "Common/TimeManager.h"
#include "Core/Meta/TopUpShopConfig.h"

namespace Furrow {

/// An offer with what is saved about it. Both last for the whole run.
struct TopUpShopItemInfo {
    const TopUpShopItemData* Data = nullptr;
    TopUpShopItemState* State = nullptr;

    /// 0 when the ad can be watched.
    float CoolDownSecondsLeft() const {
        if (!State->LastAdsTime) return 0;
        return std::max(Data->AdsReloadTime - TimeManager::GetPassedTimeInSeconds(*State->LastAdsTime), 0.0f);
    }
    bool IsCoolingDown() const { return CoolDownSecondsLeft() > 0; }
};

} // namespace Furrow

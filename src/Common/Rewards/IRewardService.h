#pragma once

#include "Common/Rewards/RewardData.h"

namespace Furrow {

/// Grants rewards, in list order. The project container and the scene's each have their own.
class IRewardService {
public:
    virtual ~IRewardService() = default;
    virtual void GiveRewards(const RewardList& rewards, const RewardContext* context = nullptr) = 0;
    virtual void GiveReward(const RewardData& reward, const RewardContext* context = nullptr) = 0;
    virtual void GiveRewards(const CheatRewardList& rewards, const RewardContext* context = nullptr) = 0;
    virtual void RestorePurchase(const RewardData& reward) = 0;
};

} // namespace Furrow

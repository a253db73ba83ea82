/*
 * Passes grants and restores on to the rewards themselves, which do the actual giving. The
 * stateless class takes the container as an argument, while the container-bound ones store one and
 * fill it in for callers of the interface. The context travels through untouched as a pointer, so
 * a reward's own code decides what null means.
 */
#pragma once

#include "Common/Rewards/IRewardService.h"

namespace Furrow {

/// Grants rewards with the services of any container.
class RewardService {
public:
    // A template, so that lists of plain rewards and of cheat rewards share one loop. Null entries
    // are skipped and the rest are granted in list order.
    template <class Reward>
    void GiveRewards(Di::Container& container, const std::vector<std::unique_ptr<Reward>>& rewards,
                     const RewardContext* context) const {
        for (const auto& reward : rewards) {
            if (reward) GiveReward(container, *reward, context);
        }
    }

    void GiveReward(Di::Container& container, const RewardData& reward, const RewardContext* context) const {
        reward.GiveReward(container, context);
    }

    void RestorePurchase(const RewardData& reward) const { reward.RestorePurchase(); }
};

/// Grants rewards with the services of the container that made it.
class ContainerRewardService : public IRewardService {
public:
    ContainerRewardService(Di::Container& container, const RewardService& rewards)
        : _container(container), _rewards(rewards) {}

    void GiveRewards(const RewardList& rewards, const RewardContext* context) override {
        _rewards.GiveRewards(_container, rewards, context);
    }
    void GiveReward(const RewardData& reward, const RewardContext* context) override {
        _rewards.GiveReward(_container, reward, context);
    }
    void GiveRewards(const CheatRewardList& rewards, const RewardContext* context) override {
        _rewards.GiveRewards(_container, rewards, context);
    }
    void RestorePurchase(const RewardData& reward) override { _rewards.RestorePurchase(reward); }

private:
    // Both are held by reference and must outlive this service.
    Di::Container& _container;
    const RewardService& _rewards;
};

class ProjectRewardService final : public ContainerRewardService {
public:
    using ContainerRewardService::ContainerRewardService;
};

class SceneRewardService final : public ContainerRewardService {
public:
    using ContainerRewardService::ContainerRewardService;
};

} // namespace Furrow

#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class IRewardService;
class ProxyLevelService;

/// Turns experience into levels, and grants their rewards.
class LevelService final : public Di::ITickable {
public:
    LevelService(ProxyLevelService& levels, IRewardService& rewards) : _levels(levels), _rewards(rewards) {}

    void Tick() override { TryFewLevelUps(); }
    bool TryLevelUp();
    void TryFewLevelUps();

private:
    ProxyLevelService& _levels;
    IRewardService& _rewards;
};

} // namespace Furrow

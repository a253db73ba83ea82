#pragma once

#include "Common/Rewards/RewardData.h"

namespace Furrow {

/// Turns rewards into the cells that show them.
class RewardViewService {
public:
    explicit RewardViewService(Di::Container& container) : _container(container) {}

    std::vector<RewardViewData> ConvertRewardToView(const RewardList& rewards) const;

private:
    Di::Container& _container;
};

} // namespace Furrow

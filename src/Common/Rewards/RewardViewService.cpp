/*
 * Joins the cells of all rewards in list order. Null rewards and those without views add nothing,
 * and one reward may add several, so cell indexes need not match reward indexes.
 */
#include "Common/Rewards/RewardViewService.h"

namespace Furrow {

std::vector<RewardViewData> RewardViewService::ConvertRewardToView(const RewardList& rewards) const {
    std::vector<RewardViewData> cells;
    for (const auto& reward : rewards) {
        const auto views = reward ? reward->GetViewDatas(_container) : std::nullopt;
        if (views) cells.insert(cells.end(), views->begin(), views->end());
    }
    return cells;
}

} // namespace Furrow

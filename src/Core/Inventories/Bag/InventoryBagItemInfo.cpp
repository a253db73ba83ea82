/*
 * Scores bag items against the bed or stand the bag was opened for, and sorts them for display by
 * that score, their order in the tab and their title.
 */
#include "Core/Inventories/Bag/InventoryBagItemInfo.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace Furrow {

int InventoryBagItemInfo::MatchScore(const InventoryBagContext& context) const {
    const auto* matcher = dynamic_cast<const IInventoryBagItemContextMatcher*>(Data);
    // An item that is no matcher scores 0, so it is not offered once there is a context.
    return matcher ? matcher->GetMatchScore(&context) : 0;
}

bool InventoryBagItemInfo::MatchesContext(const BagContext& context) const {
    return !context || InventoryBagMatchEvaluator::Evaluate(MatchScore(*context));
}

std::vector<const InventoryBagItemInfo*> SortBagItems(const std::vector<InventoryBagItemInfo>& infos,
                                                      const BagContext& context) {
    const auto rank = [&](const InventoryBagItemInfo* info) {
        const int order = info->Data->OrderInTab();
        // Smaller tuples come first, hence the minus: scores 10 and 0 become -10 and 0. Without a
        // context the order is reversed, so 5 precedes 2.
        return std::tuple(context ? -info->MatchScore(*context) : 0, context ? order : -order,
                          std::string_view(info->Data->Title()));
    };
    // Points into infos, which must stay alive and unchanged in size while the result is used.
    std::vector<const InventoryBagItemInfo*> sorted;
    sorted.reserve(infos.size());
    for (const InventoryBagItemInfo& info : infos) sorted.push_back(&info);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    return sorted;
}

} // namespace Furrow

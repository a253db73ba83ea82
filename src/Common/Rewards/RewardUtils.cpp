/*
 * Cuts one large item count into pieces, all sharing the config. With a piece value of 4, a count
 * of 10 gives 4, 4 and 2, and 8 gives 4 and 4. A count of zero or less gives none.
 */
#include "Common/Rewards/RewardUtils.h"

#include "Common/Inventories/ItemConfig.h"

namespace Furrow {

std::vector<ItemData> RewardUtils::SplitItems(const ItemData& item) {
    const double pieceValue = item.Config->MaxSplitItemValue();
    std::vector<ItemData> pieces;
    double remaining = item.Count;
    while (remaining > 0) {
        const bool isLast = remaining < pieceValue || pieces.size() + 1 == MaxPieces;
        pieces.push_back({item.Config, isLast ? remaining : pieceValue});
        remaining = isLast ? 0 : Math::Round(remaining - pieceValue);
    }
    return pieces;
}

} // namespace Furrow

#include "Common/Rewards/RewardUtils.h"

#include "Common/Inventories/ItemConfig.h"

namespace Furrow {

std::vector<ItemData> RewardUtils::SplitItems(const ItemData& item) {
    const double pieceValue = item.Config->MaxSplitItemValue();
    std::vector<ItemData> pieces;
    for (double remaining = item.Count; remaining > 0; remaining = Math::Round(remaining - pieceValue)) {
        const bool isLast = remaining < pieceValue || pieces.size() + 1 == MaxPieces;
        pieces.push_back({item.Config, isLast ? remaining : pieceValue});
        if (isLast) break;
    }
    return pieces;
}

} // namespace Furrow

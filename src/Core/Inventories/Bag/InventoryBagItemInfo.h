#pragma once

#include <optional>
#include <vector>

#include "Core/Inventories/Bag/IInventoryBagItem.h"
#include "Core/Inventories/Bag/InventoryBagContext.h"
#include "Engine/Base/OrderedMap.h"

namespace Furrow {

/// What the bag was opened for; nothing when it was opened from the HUD.
using BagContext = std::optional<InventoryBagContext>;

/// An item of the bag, and how many of it the player has.
struct InventoryBagItemInfo {
    const IInventoryBagItem* Data = nullptr;
    int UseCount = 0;

    int MatchScore(const InventoryBagContext& context) const;
    /// With no context everything matches.
    bool MatchesContext(const BagContext& context) const;
    /// Whether it gets a cell.
    bool IsOffered(const BagContext& context) const { return UseCount > 0 && MatchesContext(context); }
};

using InventoryBagTabs = OrderedMap<InventoryBagTabType, std::vector<InventoryBagItemInfo>>;

enum class InventoryBagMatchLevel { None = 0, Exact = 1 };

namespace InventoryBagMatchEvaluator {

inline bool Evaluate(int score) { return score > 0; }

} // namespace InventoryBagMatchEvaluator

/// In the order of their cells.
std::vector<const InventoryBagItemInfo*> SortBagItems(const std::vector<InventoryBagItemInfo>& infos,
                                                      const BagContext& context);

} // namespace Furrow

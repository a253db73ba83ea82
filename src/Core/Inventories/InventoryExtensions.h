#pragma once

#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Common/Save/ItemCounts.h"

namespace Furrow {

/// What rounding has left over from an entity's multiplied grants.
struct InventoryBuffer {
    ItemCounts ItemsByIds;
};

namespace InventoryExtensions {

/// The item with its count multiplied and rounded. What is rounded off is added to the target's next grant.
ItemData CountWithMultiplier(const ItemData& item, double multiplier, PackedEntity target);
/// Takes from the first entry of that item, and removes the entry when nothing is left.
void Withdraw(std::vector<ItemData>& items, const ItemData& item);

} // namespace InventoryExtensions

} // namespace Furrow

/*
 * Scales grants without losing the fractions, and takes items out of plain lists.
 */
#include "Core/Inventories/InventoryExtensions.h"

#include <algorithm>

#include "Engine/Base/Math.h"

namespace Furrow {

ItemData InventoryExtensions::CountWithMultiplier(const ItemData& item, double multiplier, PackedEntity target) {
    double& remainder = target.GetOrCreate<InventoryBuffer>().ItemsByIds[item.Id()];
    const double exact = item.Count * multiplier + remainder;
    const double rounded = Math::Round(exact);
    // With a count of 1 and a multiplier of 1.4, the first grant is 1 and leaves 0.4. The second
    // comes to 1.8, gives 2 and leaves 0, as rounding up is not charged to the next grant.
    remainder = std::max(0.0, exact - rounded);
    return {item.Config, rounded};
}

void InventoryExtensions::Withdraw(std::vector<ItemData>& items, const ItemData& item) {
    const auto entry =
        std::find_if(items.begin(), items.end(), [&](const ItemData& held) { return held.Id() == item.Id(); });
    if (entry == items.end()) return;
    entry->Count = Math::Round(entry->Count - item.Count);
    // Taking 5 from 2 also removes the entry, and the shortfall is not reported.
    if (entry->Count <= 0) items.erase(entry);
}

} // namespace Furrow

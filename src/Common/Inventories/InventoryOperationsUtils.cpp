/*
 * Adds, withdraws and compares item counts kept by id. The forms for an item or a list come down
 * to the one for an id and a count, and a withdrawal is an addition of the negative.
 */
#include "Common/Inventories/InventoryOperationsUtils.h"

#include <algorithm>

namespace Furrow {

namespace InventoryOperationsUtils {

// An id that is not there yet starts at 0, so withdrawing 5 of it leaves -5. Callers ask
// `HasEnough` first if that must not happen.
void AddToItem(ItemCounts& counts, const std::string& id, double count) { counts[id] += count; }

void AddToItem(ItemCounts& counts, const ItemData& item) { AddToItem(counts, item.Id(), item.Count); }

void AddToItem(ItemCounts& counts, std::span<const ItemData> items) {
    for (const ItemData& item : items) AddToItem(counts, item);
}

void Withdraw(ItemCounts& counts, const std::string& id, double count) { AddToItem(counts, id, -count); }

void Withdraw(ItemCounts& counts, const ItemData& item) { Withdraw(counts, item.Id(), item.Count); }

void Withdraw(ItemCounts& counts, std::span<const ItemData> items) {
    for (const ItemData& item : items) Withdraw(counts, item);
}

double GetItemCount(const ItemCounts& counts, const std::string& id) {
    // Looks the id up without adding it, which `[]` would do.
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

bool HasEnough(const ItemCounts& counts, const std::string& id, double count) {
    return count <= GetItemCount(counts, id);
}

bool HasEnough(const ItemCounts& counts, const ItemData& item) { return HasEnough(counts, item.Id(), item.Count); }

bool HasEnough(const ItemCounts& counts, std::span<const ItemData> items) {
    // An empty list is always enough.
    return std::all_of(items.begin(), items.end(), [&](const ItemData& item) { return HasEnough(counts, item); });
}

std::optional<double> TryGetMaxEnough(const ItemCounts& counts, const std::string& id, double needCount) {
    // For a need of 5, holding 3.5 gives 3.5 and holding 0.5 gives nothing.
    if (!HasEnough(counts, id, 1)) return std::nullopt;
    return std::min(needCount, GetItemCount(counts, id));
}

} // namespace InventoryOperationsUtils

} // namespace Furrow

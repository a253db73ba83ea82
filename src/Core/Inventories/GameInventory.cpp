/*
 * Keeps two sets of counts for one entity: its own map of visible items, and the owner's saved
 * map, which is read through a pointer and changed through two functions. Each change also raises
 * a flag for its set, which GameInventoryCheckChangedSystem later consumes. The two sets are
 * changed independently, so a transfer that should reach both needs a call for each.
 */
#include "Core/Inventories/GameInventory.h"

#include <algorithm>

#include "Common/Inventories/InventoryOperationsUtils.h"

namespace Furrow {

void GameInventory::AddToSave(const ItemData& item) {
    // The function must have been set, as GameInventoryFactory does, since calling an empty
    // std::function throws.
    AddToSaveFunc(item);
    WasSaveUpdated = true;
}

void GameInventory::AddToSave(std::span<const ItemData> items) {
    // Items are applied one by one, and an empty span leaves the flag untouched.
    for (const ItemData& item : items) AddToSave(item);
}

void GameInventory::WithdrawFromSave(const ItemData& item) {
    WithdrawFromSaveFunc(item);
    WasSaveUpdated = true;
}

void GameInventory::WithdrawFromSave(std::span<const ItemData> items) {
    for (const ItemData& item : items) WithdrawFromSave(item);
}

void GameInventory::AddToTemporary(const ItemData& item) {
    InventoryOperationsUtils::AddToItem(TemporaryItemsByIds, item);
    WasTemporaryUpdated = true;
}

void GameInventory::AddToTemporary(std::span<const ItemData> items) {
    for (const ItemData& item : items) AddToTemporary(item);
}

void GameInventory::WithdrawFromTemporary(const ItemData& item) {
    InventoryOperationsUtils::Withdraw(TemporaryItemsByIds, item);
    WasTemporaryUpdated = true;
}

void GameInventory::WithdrawFromTemporary(std::span<const ItemData> items) {
    for (const ItemData& item : items) WithdrawFromTemporary(item);
}

double GameInventory::GetAllItemsCount() const {
    double total = 0;
    // Adds up the counts across all ids, fractions included.
    for (const auto& [id, count] : TemporaryItemsByIds) total += count;
    return total;
}

double GameInventory::GetMaxItemsCount(const std::string& id) const {
    return InventoryOperationsUtils::GetItemCount(TemporaryItemsByIds, id);
}

bool GameInventory::HasEnough(const ItemData& item) const {
    return InventoryOperationsUtils::HasEnough(TemporaryItemsByIds, item);
}

bool GameInventory::HasEnough(std::span<const ItemData> items) const {
    return InventoryOperationsUtils::HasEnough(TemporaryItemsByIds, items);
}

bool GameInventory::CheckHasAnyTemporaryItems() const {
    // Fractions below one do not count as having an item: two entries of 0.6 give false here,
    // although GetAllItemsCount returns 1.2.
    return std::any_of(TemporaryItemsByIds.begin(), TemporaryItemsByIds.end(),
                       [](const auto& entry) { return entry.second >= 1; });
}

double GameInventory::GetSaveItemsCount(const std::string& id) const {
    // The saved map is dereferenced without a check, so SaveItemsByIds must be set before any of
    // the saved queries is used.
    return InventoryOperationsUtils::GetItemCount(*SaveItemsByIds, id);
}

bool GameInventory::HasSaveEnough(const ItemData& item) const {
    return InventoryOperationsUtils::HasEnough(*SaveItemsByIds, item);
}

bool GameInventory::HasSaveEnough(std::span<const ItemData> items) const {
    return InventoryOperationsUtils::HasEnough(*SaveItemsByIds, items);
}

} // namespace Furrow

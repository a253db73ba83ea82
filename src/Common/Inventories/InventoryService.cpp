/*
 * Changes and queries the item counts in the game state, and announces the changes. Additions and
 * withdrawals all pass through `AddToItem` with an id and a count, so no change made here goes
 * unannounced. The service keeps no counts itself, so the game state and the settings must be
 * ready before `Initialize`.
 */
#include "Common/Inventories/InventoryService.h"

#include <utility>

#include "Common/GameSettings.h"
#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

InventoryService::InventoryService(AssetProvider& assets, GameStateProvider& gameState)
    : _assets(assets), _gameState(gameState) {}

void InventoryService::Initialize() { TryGiveStartItems(); }

void InventoryService::TryGiveStartItems() {
    // Sets the flag and tests its old value in one step, so a given state receives the start items
    // once.
    if (std::exchange(_gameState.State().InventoryState.WasGiveStartItems, true)) return;
    AddToItem(_assets.Settings().InventorySettings->StartItems);
}

void InventoryService::AddToItem(const std::string& id, double count) {
    InventoryOperationsUtils::AddToItem(ItemsByIds(), id, count);
    // Comes after the change, so listeners that query see the new total. They are passed the
    // difference, which is -5 for a withdrawal of 5.
    NotifyOnInventoryChanged(id, count);
}

void InventoryService::AddToItem(const ItemData& item) { AddToItem(item.Id(), item.Count); }

void InventoryService::AddToItem(std::span<const ItemData> items) {
    // Listeners hear of each entry in turn, while the later ones are still to be added.
    for (const ItemData& item : items) AddToItem(item);
}

void InventoryService::Withdraw(const std::string& id, double count) { AddToItem(id, -count); }

void InventoryService::Withdraw(const ItemData& item) { Withdraw(item.Id(), item.Count); }

void InventoryService::Withdraw(std::span<const ItemData> items) {
    for (const ItemData& item : items) Withdraw(item);
}

double InventoryService::GetItemCount(const std::string& id) const {
    return InventoryOperationsUtils::GetItemCount(ItemsByIds(), id);
}

bool InventoryService::HasEnough(const ItemData& item) const {
    return InventoryOperationsUtils::HasEnough(ItemsByIds(), item);
}

bool InventoryService::HasEnough(std::span<const ItemData> items) const {
    return InventoryOperationsUtils::HasEnough(ItemsByIds(), items);
}

std::optional<double> InventoryService::TryGetMaxEnough(const std::string& id, double needCount) const {
    return InventoryOperationsUtils::TryGetMaxEnough(ItemsByIds(), id, needCount);
}

// Fetched anew on each call, so no reference to an earlier state is kept. It can be const because
// the counts belong to the state and not to this object.
ItemCounts& InventoryService::ItemsByIds() const { return _gameState.State().InventoryState.ItemsByIds; }

} // namespace Furrow

/*
 * Sets up an entity's inventory so that its visible counts start equal to the saved ones.
 */
#include "Core/Inventories/GameInventoryFactory.h"

#include <utility>

#include "Common/Inventories/InventoryOperationsUtils.h"

namespace Furrow {

void GameInventoryFactory::RegisterGameInventory(PackedEntity entity, ItemCounts& saveItemsByIds) {
    // The functions hold the map by reference, so they change the owner's saved state itself and
    // not a copy.
    RegisterGameInventory(
        entity, saveItemsByIds,
        [&saveItemsByIds](const ItemData& item) { InventoryOperationsUtils::AddToItem(saveItemsByIds, item); },
        [&saveItemsByIds](const ItemData& item) { InventoryOperationsUtils::Withdraw(saveItemsByIds, item); });
}

void GameInventoryFactory::RegisterGameInventory(PackedEntity entity, ItemCounts& saveItemsByIds,
                                                 GameInventory::SaveFunc addToSaveFunc,
                                                 GameInventory::SaveFunc withdrawFromSaveFunc) {
    // The visible counts are a copy and the saved ones a pointer, so the two can drift apart
    // later. Assigning the whole struct replaces any earlier inventory, and the raised flags make
    // the next change check tag the entity.
    entity.GetOrCreate<GameInventory>() = {.TemporaryItemsByIds = saveItemsByIds,
                                           .SaveItemsByIds = &saveItemsByIds,
                                           .AddToSaveFunc = std::move(addToSaveFunc),
                                           .WithdrawFromSaveFunc = std::move(withdrawFromSaveFunc),
                                           .WasTemporaryUpdated = true,
                                           .WasSaveUpdated = true};
}

} // namespace Furrow

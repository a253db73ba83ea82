#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Core/Inventories/GameInventory.h"

namespace Furrow {

/// Gives an entity an inventory over a map of its saved state, which must outlive it.
namespace GameInventoryFactory {

void RegisterGameInventory(PackedEntity entity, ItemCounts& saveItemsByIds);
void RegisterGameInventory(PackedEntity entity, ItemCounts& saveItemsByIds, GameInventory::SaveFunc addToSaveFunc,
                           GameInventory::SaveFunc withdrawFromSaveFunc);

} // namespace GameInventoryFactory

} // namespace Furrow

#pragma once

#include "Core/Inventories/Bag/InventoryBagItemInfo.h"

namespace Furrow {

class AddProductToStandService;
class CharacterGameInventoryService;
class CharacterProvider;
class PlantingGardenBedService;

/// Records an item that was picked in the bag as the choice for its kind of bed or stand.
class UseInventoryBagItemService {
public:
    UseInventoryBagItemService(CharacterProvider& character, CharacterGameInventoryService& inventory,
                               AddProductToStandService& stocking, PlantingGardenBedService& planting)
        : _character(character), _inventory(inventory), _stocking(stocking), _planting(planting) {}

    /// False unless the player has the item and it suits the target.
    bool TryUse(const IInventoryBagItem* item, const BagContext& context);

private:
    CharacterProvider& _character;
    CharacterGameInventoryService& _inventory;
    AddProductToStandService& _stocking;
    PlantingGardenBedService& _planting;
};

} // namespace Furrow

/*
 * Turns a pick in the bag into a selection at the planting or the stocking service, and takes
 * nothing from the inventory itself.
 */
#include "Core/Inventories/Bag/UseInventoryBagItemService.h"

#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Inventories/CharacterGameInventoryService.h"

namespace Furrow {

bool UseInventoryBagItemService::TryUse(const IInventoryBagItem* item, const BagContext& context) {
    // The order matters: the item is checked for null before its id is read, and an empty context
    // is turned away before it is dereferenced below.
    if (!_character.Entity().IsValid() || !item || !context || !(_inventory.GetItemCount(item->Id()) > 0)) return false;

    const auto* plant = dynamic_cast<const PlantConfig*>(item);
    const auto* bed = context->TargetEntity.Find<GardenBed>();
    // A plant for another type of bed is not refused here but falls through to the stand check,
    // and ends in false unless that one matches.
    if (plant && bed && bed->Type == plant->GardenBedType) {
        _planting.SelectPlant(*plant, bed->Type);
        return true;
    }
    const auto* product = dynamic_cast<const ProductConfig*>(item);
    const auto* stand = context->TargetEntity.Find<ProductStand>();
    if (product && stand && stand->Type == product->ProductStandType) {
        _stocking.SelectProduct(*product, stand->Type);
        return true;
    }
    return false;
}

} // namespace Furrow

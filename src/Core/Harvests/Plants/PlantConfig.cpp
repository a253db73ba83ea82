/*
 * Reads a plant's config from content, and answers the shop's and the bag's questions about it.
 */
#include "Core/Harvests/Plants/PlantConfig.h"

#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Inventories/Bag/InventoryBagContext.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

ProductStandType PlantConfig::GetProductStandType() const {
    // Items that are not a ProductConfig are skipped, so the order of the list decides between two
    // products. An empty list gives None.
    for (const ItemData& item : HarvestProducts) {
        if (const auto* product = dynamic_cast<const ProductConfig*>(item.Config)) return product->ProductStandType;
    }
    return ProductStandType::None;
}

int PlantConfig::GetMatchScore(const InventoryBagContext* context) const {
    // No context, or a bed of another type, scores 0.
    return context && context->TargetGardenBedType == GardenBedType ? ExactMatchScore : 0;
}

void PlantConfig::Fields(FieldVisitor& field) {
    ItemConfig::Fields(field);
    field("Title", _title);
    field("Sprite", _sprite);
    field("GrowthTime", GrowthTime);
    field("HarvestDurability", HarvestDurability);
    field("HarvestToolType", HarvestToolType);
    field("GardenBedType", GardenBedType);
    field("PlantingExp", PlantingExp);
    field("HarvestExp", HarvestExp);
    field("HarvestProducts", HarvestProducts);
    field("UnlockLevel", _unlockLevel);
    field("SeedPrice", SeedPrice);
    field("PlantPrefabType", PlantPrefabType);
    field("BagItemOrder", _bagItemOrder);
    // This becomes the plant's full health, and products are given by the share of it that is
    // lost, which zero could not provide.
    field.Require(HarvestDurability > 0, "HarvestDurability must be above 0");
}

} // namespace Furrow

/*
 * Adds growth and harvest values to those of a placeable item.
 */
#include "Core/Harvests/Bushes/BushConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void BushConfig::Fields(FieldVisitor& field) {
    PlaceableItemConfig::Fields(field);
    field("ProductGrowthTime", ProductGrowthTime);
    field("GrowthCycles", GrowthCycles);
    field("HarvestDurability", HarvestDurability);
    field("HarvestToolType", HarvestToolType);
    field("HarvestExp", HarvestExp);
    field("HarvestProducts", HarvestProducts);
    // BushComponent uses this as the bush's initial Health, so 0 would give a bush that starts
    // with none.
    field.Require(HarvestDurability > 0, "HarvestDurability must be above 0");
}

} // namespace Furrow

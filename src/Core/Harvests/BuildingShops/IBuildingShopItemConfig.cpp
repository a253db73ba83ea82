/*
 * Hands an offer's fields to the visitor, then checks its count.
 */
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void BuildingShopItemOfferData::Fields(FieldVisitor& field) {
    field("InstanceCount", InstanceCount);
    field("UnlockLevel", UnlockLevel);
    field("Price", Price);
    // Comes after the visits so that it tests the visited value: 1 passes, 0 fails.
    field.Require(InstanceCount > 0, "InstanceCount must be at least 1");
}

} // namespace Furrow

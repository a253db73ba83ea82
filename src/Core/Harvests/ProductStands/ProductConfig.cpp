/*
 * Reads a product's settings from content and scores how well it suits the stand that the bag was
 * opened for.
 */
#include "Core/Harvests/ProductStands/ProductConfig.h"

#include "Core/Inventories/Bag/InventoryBagContext.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// A null context, or one for another stand type, scores 0, so it is no match.
int ProductConfig::GetMatchScore(const InventoryBagContext* context) const {
    return context && context->TargetProductStandType == ProductStandType ? ExactMatchScore : 0;
}

void ProductConfig::Fields(FieldVisitor& field) {
    TangibleItemConfig::Fields(field);
    field("ProductStandType", ProductStandType);
    field("ListingForSaleExp", ListingForSaleExp);
    field("SellingPrice", SellingPrice);
    field("BagItemOrder", _bagItemOrder);
}

} // namespace Furrow

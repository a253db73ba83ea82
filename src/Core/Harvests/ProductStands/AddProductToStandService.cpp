/*
 * Sets up the item choice with two ProductConfig members, the stand type to match and the selling
 * price to rank by, and leaves the choosing to it.
 */
#include "Core/Harvests/ProductStands/AddProductToStandService.h"

#include "Core/Harvests/ProductStands/ProductConfig.h"

namespace Furrow {

AddProductToStandService::AddProductToStandService(AssetProvider& assets, CharacterGameInventoryService& inventory)
    : _selectedProductsByTypes(assets, inventory, &ProductConfig::ProductStandType, &ProductConfig::SellingPrice) {}

const ProductConfig* AddProductToStandService::GetProductConfig(ProductStandType type) {
    return _selectedProductsByTypes.For(type);
}

} // namespace Furrow

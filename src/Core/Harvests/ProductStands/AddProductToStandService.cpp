#include "Core/Harvests/ProductStands/AddProductToStandService.h"

#include "Core/Harvests/ProductStands/ProductConfig.h"

namespace Furrow {

AddProductToStandService::AddProductToStandService(AssetProvider& assets, CharacterGameInventoryService& inventory)
    : _products(assets, inventory, &ProductConfig::ProductStandType, &ProductConfig::SellingPrice) {}

const ProductConfig* AddProductToStandService::GetProductConfig(ProductStandType type) { return _products.For(type); }

} // namespace Furrow

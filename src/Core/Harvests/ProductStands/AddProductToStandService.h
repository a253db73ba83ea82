#pragma once

#include "Core/Harvests/ItemChoice.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"

namespace Furrow {

class ProductConfig;

/// Decides which product goes on an empty stand.
class AddProductToStandService {
public:
    AddProductToStandService(AssetProvider& assets, CharacterGameInventoryService& inventory);

    /// The one picked in the bag while the player has some, else the dearest that the player has; or null.
    const ProductConfig* GetProductConfig(ProductStandType type);
    void SelectProduct(const ProductConfig& product, ProductStandType type) {
        _selectedProductsByTypes.Pick(product, type);
    }

private:
    ItemChoice<ProductConfig, ProductStandType> _selectedProductsByTypes;
};

} // namespace Furrow

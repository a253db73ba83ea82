#pragma once

#include <map>
#include <vector>

#include "Core/Harvests/ProductStands/ProductStandType.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class ProductConfig;

/// Decides which product goes on an empty stand.
class AddProductToStandService {
public:
    AddProductToStandService(AssetProvider& assets, CharacterGameInventoryService& inventory);

    /// The one picked in the bag while the player has some, else the dearest that the player has; or null.
    const ProductConfig* GetProductConfig(ProductStandType type);
    void SelectProduct(const ProductConfig& product, ProductStandType type);

private:
    bool IsOwned(const ProductConfig& product) const;

    CharacterGameInventoryService& _inventory;
    std::vector<const ProductConfig*> _dearestFirst;
    std::map<ProductStandType, const ProductConfig*> _selectedProductsByTypes;
};

} // namespace Furrow

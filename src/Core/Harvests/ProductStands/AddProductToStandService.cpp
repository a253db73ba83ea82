#include "Core/Harvests/ProductStands/AddProductToStandService.h"

#include <algorithm>

#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

AddProductToStandService::AddProductToStandService(AssetProvider& assets, CharacterGameInventoryService& inventory)
    : _inventory(inventory) {
    for (const auto& [id, config] : assets.ItemConfigs()) {
        if (const auto* product = dynamic_cast<const ProductConfig*>(config)) _dearestFirst.push_back(product);
    }
    std::stable_sort(_dearestFirst.begin(), _dearestFirst.end(), [](const ProductConfig* a, const ProductConfig* b) {
        return a->SellingPrice.FirstCount() > b->SellingPrice.FirstCount();
    });
}

const ProductConfig* AddProductToStandService::GetProductConfig(ProductStandType type) {
    if (const auto selected = _selectedProductsByTypes.find(type); selected != _selectedProductsByTypes.end()) {
        if (IsOwned(*selected->second)) return selected->second;
        _selectedProductsByTypes.erase(selected);
    }
    for (const ProductConfig* product : _dearestFirst) {
        if (product->ProductStandType == type && IsOwned(*product)) return product;
    }
    return nullptr;
}

void AddProductToStandService::SelectProduct(const ProductConfig& product, ProductStandType type) {
    _selectedProductsByTypes[type] = &product;
}

bool AddProductToStandService::IsOwned(const ProductConfig& product) const {
    return _inventory.GetItemCount(product.Id()) > 0;
}

} // namespace Furrow

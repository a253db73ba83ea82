/*
 * Describes a stand's product as item amounts, and changes it in the live component and the saved
 * state together.
 */
#include "Core/Harvests/ProductStands/ProductStand.h"

#include "Common/Save/EntitySaveStates.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"

namespace Furrow {

std::optional<ItemData> ProductStand::MaxProducts() const {
    if (!SelectProduct) return std::nullopt;
    return ItemData{SelectProduct, static_cast<double>(ProductsCapacity)};
}

std::optional<ItemData> ProductStand::ProductItemData() const {
    if (!SelectProduct) return std::nullopt;
    return ItemData{SelectProduct, 1};
}

// State must be bound first, as it is written even when the stand is emptied.
void ProductStand::SetProduct(const ProductConfig* product) {
    SelectProduct = product;
    State->ProductId = product ? SavedId(product->Id()) : SavedId();
}

} // namespace Furrow

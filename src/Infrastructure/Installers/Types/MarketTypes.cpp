/*
 * Registers the types for selling and buying: products and their stands, the bag, and the seed
 * shop. Each window is listed with the panel and cells that fill it.
 */
#include "Infrastructure/Installers/Types/MarketTypes.h"

#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStandComponent.h"
#include "Core/Harvests/SeedShops/SeedShopComponent.h"
#include "Core/Harvests/SeedShops/SeedShopItemsPanel.h"
#include "Core/Harvests/SeedShops/SeedShopWindow.h"
#include "Core/Inventories/Bag/InventoryBagCells.h"
#include "Core/Inventories/Bag/InventoryBagItemsPanel.h"
#include "Core/Inventories/Bag/InventoryBagWindow.h"
#include "Core/Inventories/Bag/OpenInventoryBagWindowButton.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterMarketTypes(TypeRegistry& types) {
    types.Add<ProductConfig, ProductStandComponent>();
    // Both cell types come without a header of their own name; the includes point to
    // InventoryBagCells.h for the bag's cells.
    types.Add<InventoryBagWindow, InventoryBagItemsPanel, InventoryBagItemCell, InventoryBagTabCell>();
    types.Add<OpenInventoryBagWindowButton>();
    types.Add<SeedShopComponent, SeedShopWindow, SeedShopItemsPanel, SeedShopItemCell>();
}

} // namespace Furrow

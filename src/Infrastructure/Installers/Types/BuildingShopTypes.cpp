/*
 * Registers the building shop's data and components in one call and its UI in another. A type
 * added to this feature needs its header above and its name in one of the two lists.
 */
#include "Infrastructure/Installers/Types/BuildingShopTypes.h"

#include "Core/Buildings/DecorationConfig.h"
#include "Core/Harvests/BuildingShops/BuildingShop.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemsPanel.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindow.h"
#include "Core/Harvests/BuildingShops/OpenBuildingShopWindowButton.h"
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterBuildingShopTypes(TypeRegistry& types) {
    types.Add<DecorationConfig, BuildingShopComponent, BuildingShopOfferObjectComponent>();
    types.Add<BuildingShopWindow, BuildingShopItemsPanel, BuildingShopItemCell, OpenBuildingShopWindowButton>();
}

} // namespace Furrow

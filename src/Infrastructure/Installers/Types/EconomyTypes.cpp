/*
 * Registers the types behind items and what happens to them, from their settings to the HUD that
 * reports them. Each call of Add takes one related group, and everything goes into the registry
 * passed in; nothing is kept here.
 */
#include "Infrastructure/Installers/Types/EconomyTypes.h"

#include "Common/FlightItems/ArrivalSounds.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/FlightItems/FlightMovementData.h"
#include "Common/Inventories/CurrencyConfig.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Rewards/GiveItems.h"
#include "Common/Rewards/GiveItemsByCondition.h"
#include "Core/Inventories/Levels/LevelHud.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/NewLevelWindow.h"
#include "Core/Inventories/Levels/ShowRewardCell.h"
#include "Core/Inventories/Notifications/InventoryNotificationCell.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHud.h"
#include "Core/Inventories/Piles/CharacterInventoryViewComponent.h"
#include "Core/Inventories/Piles/Pile.h"
#include "Core/Loot/LootsSettings.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterEconomyTypes(TypeRegistry& types) {
    // ItemConfig has no include of its own name, so check that it is still declared before
    // removing one of the headers above.
    types.Add<ItemConfig, CurrencyConfig, InventorySettings, GiveItems, GiveItemsByCondition>();
    // These are flights in the world; the data for icons that fly across the screen is registered
    // in RegisterRewardViewTypes.
    types.Add<FlightItemsConfig, ParabolaMovementData, RelativeMovementData, VacuumObjectMovementData>();
    types.Add<ArrivalSounds, LootsSettings, Pile, CharacterInventoryViewComponent>();
    types.Add<LevelsConfig, LevelHud, NewLevelWindow, ShowRewardPanel, ShowRewardCell>();
    types.Add<InventoryNotificationsHud, InventoryNotificationCell>();
}

} // namespace Furrow

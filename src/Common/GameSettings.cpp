/*
 * Presents the root settings to a field visitor: first the links to the other configs, then the
 * plain numbers, then a check on one of them. A member is tied to its name only by its line here,
 * so a new member of the class goes unvisited until it gets one. The header merely declares the
 * config types, and their own headers are included here.
 */
#include "Common/GameSettings.h"

#include "Common/Ads/AdsSettings.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Audio/AudioConfig.h"
#include "Common/Cheats/CheatsSettings.h"
#include "Common/Conditions/ConditionsSettings.h"
#include "Common/Debugs/DebugConfig.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Maps/MapsConfig.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Rewards/RewardsConfig.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/UI/Tooltips/TooltipsConfig.h"
#include "Common/ViewActions/ScaleUpSettings.h"
#include "Core/Characters/CharacterConfig.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Loot/LootsSettings.h"
#include "Core/Meta/TopUpShopConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void GameSettings::Fields(FieldVisitor& field) {
    field("PurchaseSettings", PurchaseSettings);
    field("AdsSettings", AdsSettings);
    field("CheatsSettings", CheatsSettings);
    field("AnalyticsSettings", AnalyticsSettings);
    field("DebugConfig", DebugConfig);
    field("InventorySettings", InventorySettings);
    // `UIFlightItemsService` reads its prefab and its motion through this link, without testing it
    // for null.
    field("FlightItemsConfig", FlightItemsConfig);
    field("RewardsConfig", RewardsConfig);
    field("LevelsConfig", LevelsConfig);
    field("LootsSettings", LootsSettings);
    field("AudioConfig", AudioConfig);
    field("TutorialSettings", TutorialSettings);
    field("ScaleUpSettings", ScaleUpSettings);
    field("TooltipsConfig", TooltipsConfig);
    field("MapsConfig", MapsConfig);
    field("ConditionsSettings", ConditionsSettings);
    field("PrefabsConfig", PrefabsConfig);
    field("TopUpShopConfig", TopUpShopConfig);

    field("CharacterConfig", CharacterConfig);
    field("ObjectPlacementsConfig", ObjectPlacementsConfig);
    field("InteractTriggersConfig", InteractTriggersConfig);
    field("HarvestSettings", HarvestSettings);
    // The numbers are held by value, and keep the defaults from the header unless the visitor
    // writes to them.
    field("TargetFrameRate", TargetFrameRate);
    field("ScreenResolutionPercent", ScreenResolutionPercent);
    field("AutoSavePeriod", AutoSavePeriod);
    // Comes after the field's own line, so that it judges the value the visitor left and not the
    // default. It turns down 0 and negative values; 0.5 passes, and there is no upper limit.
    field.Require(ScreenResolutionPercent > 0, "ScreenResolutionPercent must be above 0");
}

} // namespace Furrow

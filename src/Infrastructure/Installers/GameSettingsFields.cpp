/*
 * Visits the fields of the game settings and checks them. The linked configs go through one local
 * helper that insists on each being set; the plain values follow, and of these only the screen
 * resolution has its range checked.
 */
#include "Common/GameSettings.h"

#include <fmt/core.h>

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
    // Services follow these without asking, so one that is left out must stop the start.
    const auto required = [&](std::string_view name, auto& config) {
        // The visit comes first, since the check looks at the value it leaves. Without an audio
        // config, the message is "AudioConfig must be set".
        field(name, config);
        field.Require(config != nullptr, fmt::format("{} must be set", name));
    };
    // Each string is both the field's name in content and the name in the error message, so
    // changing one means changing the content too. A new config that services use without a null
    // test belongs in this list.
    required("PurchaseSettings", PurchaseSettings);
    required("AdsSettings", AdsSettings);
    required("CheatsSettings", CheatsSettings);
    required("AnalyticsSettings", AnalyticsSettings);
    required("DebugConfig", DebugConfig);
    required("InventorySettings", InventorySettings);
    required("MapsConfig", MapsConfig);
    required("ConditionsSettings", ConditionsSettings);
    required("AudioConfig", AudioConfig);
    required("TutorialSettings", TutorialSettings);
    required("ScaleUpSettings", ScaleUpSettings);
    required("TooltipsConfig", TooltipsConfig);
    required("FlightItemsConfig", FlightItemsConfig);
    required("RewardsConfig", RewardsConfig);
    required("LevelsConfig", LevelsConfig);
    required("CharacterConfig", CharacterConfig);
    required("PrefabsConfig", PrefabsConfig);
    required("TopUpShopConfig", TopUpShopConfig);
    required("InteractTriggersConfig", InteractTriggersConfig);
    required("LootsSettings", LootsSettings);
    required("ObjectPlacementsConfig", ObjectPlacementsConfig);
    required("HarvestSettings", HarvestSettings);

    // TargetFrameRate and AutoSavePeriod get no range check here, so code that uses them cannot
    // rely on this method for a positive value.
    field("TargetFrameRate", TargetFrameRate);
    field("ScreenResolutionPercent", ScreenResolutionPercent);
    field("AutoSavePeriod", AutoSavePeriod);
    // Zero and negative values are refused and 1 passes. No upper limit is set, so 150 passes as
    // well.
    field.Require(ScreenResolutionPercent > 0, "ScreenResolutionPercent must be above 0");
}

} // namespace Furrow

/*
 * Holds the links to the game's other configs together with a few global numbers, so that code
 * with the settings at hand can reach any of these configs. The links start as null and are filled
 * through `Fields`, so they must not be followed before that has run.
 */
#pragma once

#include <string_view>

#include "Engine/Content/Asset.h"

namespace Furrow {

// Pointers need no more than these names, which keeps the configs' headers out of each file that
// includes this one. Code that reads through a link includes that config's header itself, as the
// inventory service does.
class AdsSettings;
class AnalyticsSettings;
class AudioConfig;
class CharacterConfig;
class CheatsSettings;
class ConditionsSettings;
class DebugConfig;
class FlightItemsConfig;
class HarvestSettings;
class InteractTriggersConfig;
class InventorySettings;
class LevelsConfig;
class LootsSettings;
class MapsConfig;
class ObjectPlacementsConfig;
class PrefabsConfig;
class PurchaseSettings;
class RewardsConfig;
class ScaleUpSettings;
class TooltipsConfig;
class TopUpShopConfig;
class TutorialSettings;

/// The root that every other config hangs from.
class GameSettings final : public Asset {
public:
    // Static, so that the path can be used before there is a settings object.
    static constexpr std::string_view FullGameSettingsPath = "Assets/Data/Resources/GameSettings.asset";

    // Each link has the same name as its type and hides it inside the class, hence the `Furrow::`
    // in front. The links are read-only, and this class does not delete what they point to.
    const Furrow::PurchaseSettings* PurchaseSettings = nullptr;
    const Furrow::AdsSettings* AdsSettings = nullptr;
    const Furrow::CheatsSettings* CheatsSettings = nullptr;
    const Furrow::AnalyticsSettings* AnalyticsSettings = nullptr;
    const Furrow::DebugConfig* DebugConfig = nullptr;
    // `InventoryService` takes the start items from here when it is initialized.
    const Furrow::InventorySettings* InventorySettings = nullptr;
    const Furrow::MapsConfig* MapsConfig = nullptr;
    const Furrow::ConditionsSettings* ConditionsSettings = nullptr;
    const Furrow::AudioConfig* AudioConfig = nullptr;
    const Furrow::TutorialSettings* TutorialSettings = nullptr;
    const Furrow::ScaleUpSettings* ScaleUpSettings = nullptr;
    const Furrow::TooltipsConfig* TooltipsConfig = nullptr;
    const Furrow::FlightItemsConfig* FlightItemsConfig = nullptr;
    const Furrow::RewardsConfig* RewardsConfig = nullptr;
    const Furrow::LevelsConfig* LevelsConfig = nullptr;
    const Furrow::CharacterConfig* CharacterConfig = nullptr;
    const Furrow::PrefabsConfig* PrefabsConfig = nullptr;
    const Furrow::TopUpShopConfig* TopUpShopConfig = nullptr;
    const Furrow::InteractTriggersConfig* InteractTriggersConfig = nullptr;
    const Furrow::LootsSettings* LootsSettings = nullptr;
    const Furrow::ObjectPlacementsConfig* ObjectPlacementsConfig = nullptr;
    const Furrow::HarvestSettings* HarvestSettings = nullptr;

    int TargetFrameRate = 60;
    /// Below 1, the share of the screen's width and height that the game is drawn at.
    float ScreenResolutionPercent = 1;
    /// Seconds of real time.
    float AutoSavePeriod = 300;

    /// In `Infrastructure/Installers/GameSettingsFields.cpp`, since it has to know every config.
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

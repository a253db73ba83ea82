#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Save/EntityState.h"
#include "Common/Save/ItemCounts.h"
#include "Common/Save/SaveStates.h"
#include "Engine/Base/Math.h"

/// The saved game. Times are UTC Unix milliseconds unless they say otherwise. A new member also needs its line in
/// `Common/Save/SaveLayout.h`.
namespace Furrow {

struct GeneralState {
    int CurrentSaveVersion = 1;
    bool AudioOff = false;
    bool MusicOff = false;
    bool SoundsOff = false;
    bool AdsDisabled = false;
    /// The midnight that began the last day of play.
    std::optional<std::int64_t> LastSaveDay;
};

struct StatisticState {
    std::int64_t FirstLaunchTimestamp = 0;
    float TotalTimeInGameInSeconds = 0;
    int RewardedAdsCounter = 0;
    int RewardedFailedToDisplayAdsCounter = 0;
    std::int64_t LastRewardedShowTime = 0;
    int InterstitialAdsCounter = 0;
    std::int64_t LastInterstitialShowTime = 0;
    int MaxAmountSoftCurrency = 0;
};

struct PurchasesState {
    std::vector<std::string> GeneralCompletePurchases;
    float Payments = 0;
    bool IsWasPurchases = false;
};

struct TutorialState {
    bool WasUseMoveJoystickCompleted = false;
    bool WasUseRotateJoystickCompleted = false;
    bool WasFirstHarvestCompleted = false;
    bool WasFirstProductSellingCompleted = false;
    bool WasFirstBuySeedsCompleted = false;
    std::vector<std::string> SendStartSequenceAnalyticsEvents;
};

struct InventoryState {
    ItemCounts ItemsByIds;
    bool WasGiveStartItems = false;
    int ShowNewLevelCount = 0;
};

struct MapState {
    /// By the object's GUID.
    SaveStates<EntityState> EntityStates;
    std::optional<Vec3> CharacterSpawnPosition;
    std::optional<Quat> CharacterSpawnRotation;
    std::optional<std::int64_t> WeedSpreadingInitialDelayStartTime;
};

struct MapsState {
    /// By the map's scene name.
    SaveStates<MapState> MapStates;

    MapState& GetOrCreate(std::string_view id) { return MapStates.GetOrCreateState(id); }
};

struct TopUpShopItemState {
    std::optional<std::int64_t> LastAdsTime;
};

struct BuildingShopItemState {
    /// The GUIDs of the objects that were placed from this offer.
    std::vector<std::string> ObjectIds;
};

struct BuildingShopItemsState {
    SaveStates<BuildingShopItemState> States;
};

/// Every feature keeps what must last in its member of this, and changes it in place.
struct GameState {
    Furrow::GeneralState GeneralState;
    Furrow::StatisticState StatisticState;
    Furrow::PurchasesState PurchasesState;
    Furrow::TutorialState TutorialState;
    Furrow::InventoryState InventoryState;
    Furrow::MapsState MapsState;
    SaveStates<TopUpShopItemState> TopUpShopItemStates;
    Furrow::BuildingShopItemsState BuildingShopItemsState;
    /// What the time away is measured from, in `TimeManager::LocalTicks`; 0 for never.
    std::int64_t LastSaveTimestamp = 0;
    /// Set once the time away has been granted: from then on every save renews `LastSaveTimestamp`.
    bool LastSaveTimestampApply = true;
};

} // namespace Furrow

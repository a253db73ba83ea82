/*
 * Ties the members of the saved records to their keys in the stored text, as tables built at
 * compile time. A `Members` specialization is a tuple of `Key` results, and each of these pairs a
 * name with a member pointer and carries its converter as a type. Handing such a tuple to
 * `ForEach` reaches the members in their written order. Records that an `EntityState` holds are
 * known there only by their base class, so they also need an entry in `EntityRecords`, which links
 * the C++ type to its tag.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "Common/Save/EntitySaveStates.h"
#include "Common/Save/GameState.h"
#include "Common/Save/Vector2IntConverters.h"

/// The names, the order and the type tags of the stored text. Saves in players' hands rely on every one of them, so
/// add to this and never rename.
namespace Furrow::SaveLayout {

/// A member that is stored in the usual form of its type.
struct Plain {};
/// A `SaveStates` that is stored as a bare dictionary.
struct EntriesOnly {};

// `Converter` has no field: the choice of stored form is part of the type, so code that is handed
// a `Member` can select on it at compile time.
template <class Record, class Value, class Converter>
struct Member {
    // A view and not a copy, so the text behind it has to outlive the table, as a string literal
    // does.
    std::string_view Name;
    // Applied to a record as `record.*Field`, it gives the member itself, so the same table can
    // serve both reading and writing.
    Value Record::*Field;
};

// `Converter` comes first because it is the one argument a caller may have to name, while the
// other two are deduced from the pointer. `Key("Payments", &PurchasesState::Payments)` gives a
// `Member<PurchasesState, float, Plain>`.
template <class Converter = Plain, class Record, class Value>
constexpr Member<Record, Value, Converter> Key(std::string_view name, Value Record::*field) {
    return {name, field};
}

/// A record's members, in the order they are written.
template <class Record>
inline constexpr auto Members = nullptr;

// clang-format off
template <> inline constexpr auto Members<GameState> = std::tuple(
    Key("GeneralState", &GameState::GeneralState),
    Key("StatisticState", &GameState::StatisticState),
    Key("PurchasesState", &GameState::PurchasesState),
    Key("TutorialState", &GameState::TutorialState),
    Key("InventoryState", &GameState::InventoryState),
    Key("MapsState", &GameState::MapsState),
    Key("TopUpShopItemStates", &GameState::TopUpShopItemStates),
    Key("BuildingShopItemsState", &GameState::BuildingShopItemsState),
    Key("LastSaveTimestamp", &GameState::LastSaveTimestamp),
    Key("LastSaveTimestampApply", &GameState::LastSaveTimestampApply));

// A member of the struct that has no line here still compiles, so the compiler does not keep the
// two in step.
template <> inline constexpr auto Members<GeneralState> = std::tuple(
    Key("CurrentSaveVersion", &GeneralState::CurrentSaveVersion),
    Key("AudioOff", &GeneralState::AudioOff),
    Key("MusicOff", &GeneralState::MusicOff),
    Key("SoundsOff", &GeneralState::SoundsOff),
    Key("AdsDisabled", &GeneralState::AdsDisabled),
    Key("LastSaveDay", &GeneralState::LastSaveDay));

template <> inline constexpr auto Members<StatisticState> = std::tuple(
    Key("FirstLaunchTimestamp", &StatisticState::FirstLaunchTimestamp),
    Key("TotalTimeInGameInSeconds", &StatisticState::TotalTimeInGameInSeconds),
    Key("RewardedAdsCounter", &StatisticState::RewardedAdsCounter),
    Key("RewardedFailedToDisplayAdsCounter", &StatisticState::RewardedFailedToDisplayAdsCounter),
    Key("LastRewardedShowTime", &StatisticState::LastRewardedShowTime),
    Key("InterstitialAdsCounter", &StatisticState::InterstitialAdsCounter),
    Key("LastInterstitialShowTime", &StatisticState::LastInterstitialShowTime),
    Key("MaxAmountSoftCurrency", &StatisticState::MaxAmountSoftCurrency));

// Only the string is stored. A C++ member may be renamed if its string stays as it is, odd
// spelling included.
template <> inline constexpr auto Members<PurchasesState> = std::tuple(
    Key("GeneralCompletePurchases", &PurchasesState::GeneralCompletePurchases),
    Key("Payments", &PurchasesState::Payments),
    Key("IsWasPurchases", &PurchasesState::IsWasPurchases));

template <> inline constexpr auto Members<TutorialState> = std::tuple(
    Key("WasUseMoveJoystickCompleted", &TutorialState::WasUseMoveJoystickCompleted),
    Key("WasUseRotateJoystickCompleted", &TutorialState::WasUseRotateJoystickCompleted),
    Key("WasFirstHarvestCompleted", &TutorialState::WasFirstHarvestCompleted),
    Key("WasFirstProductSellingCompleted", &TutorialState::WasFirstProductSellingCompleted),
    Key("WasFirstBuySeedsCompleted", &TutorialState::WasFirstBuySeedsCompleted),
    Key("SendStartSequenceAnalyticsEvents", &TutorialState::SendStartSequenceAnalyticsEvents));

template <> inline constexpr auto Members<InventoryState> = std::tuple(
    Key("ItemsByIds", &InventoryState::ItemsByIds),
    Key("WasGiveStartItems", &InventoryState::WasGiveStartItems),
    Key("ShowNewLevelCount", &InventoryState::ShowNewLevelCount));

// `EntriesOnly` belongs to this one member. The other `SaveStates` members, such as `EntityStates`
// and `TopUpShopItemStates`, take the usual form, and switching any of them over would change the
// shape of the stored text.
template <> inline constexpr auto Members<MapsState> = std::tuple(
    Key<EntriesOnly>("MapStates", &MapsState::MapStates));

// Below `EntityStates` lie records of mixed types, which is where the type tags of `EntityRecords`
// come in.
template <> inline constexpr auto Members<MapState> = std::tuple(
    Key("EntityStates", &MapState::EntityStates),
    Key("CharacterSpawnPosition", &MapState::CharacterSpawnPosition),
    Key("CharacterSpawnRotation", &MapState::CharacterSpawnRotation),
    Key("WeedSpreadingInitialDelayStartTime", &MapState::WeedSpreadingInitialDelayStartTime));

template <> inline constexpr auto Members<TopUpShopItemState> = std::tuple(
    Key("LastAdsTime", &TopUpShopItemState::LastAdsTime));

// This level is part of the stored shape: the shop's entries lie under `BuildingShopItemsState`
// and then `States`, whereas `TopUpShopItemStates` sits directly in the `GameState`.
template <> inline constexpr auto Members<BuildingShopItemsState> = std::tuple(
    Key("States", &BuildingShopItemsState::States));

template <> inline constexpr auto Members<BuildingShopItemState> = std::tuple(
    Key("ObjectIds", &BuildingShopItemState::ObjectIds));

// Needs a table but no tag: it is no `IEntitySaveState`, and the vector in `WeedsHolderState`
// already fixes its type.
template <> inline constexpr auto Members<WeedsHolderWeedState> = std::tuple(
    Key("WeedGuidId", &WeedsHolderWeedState::WeedGuidId),
    Key("DummyIndex", &WeedsHolderWeedState::DummyIndex));

template <> inline constexpr auto Members<SavePositionAndRotationState> = std::tuple(
    Key("Position", &SavePositionAndRotationState::Position),
    Key("Rotation", &SavePositionAndRotationState::Rotation));

// The presence of the record is all it says. The empty tuple is still needed, since without it the
// record would fall back to the primary `Members`, which is no tuple.
template <> inline constexpr auto Members<DestroyState> = std::tuple();

template <> inline constexpr auto Members<PrefabState> = std::tuple(
    Key("PrefabId", &PrefabState::PrefabId));

template <> inline constexpr auto Members<LifeTimeState> = std::tuple(
    Key("TimeLeft", &LifeTimeState::TimeLeft));

// `Value` is the whole optional here, so the converter is paired with a member that may be unset,
// as it is for an object that stands on an edge.
template <> inline constexpr auto Members<GridObjectState> = std::tuple(
    Key("GridId", &GridObjectState::GridId),
    Key<Vector2IntListConverter>("Cells", &GridObjectState::Cells),
    Key("EdgeHash", &GridObjectState::EdgeHash));

// Both maps that contain `Vec2Int` name a converter, and `OccupiedEdges`, keyed by an int, does
// without. An object on the cells (2, 3) and (2, 4) takes two entries in the first map but one
// entry with two cells in the second.
template <> inline constexpr auto Members<GridState> = std::tuple(
    Key<Vector2IntToStringDictionaryConverter>("CellToObjectIdMap", &GridState::CellToObjectIdMap),
    Key<StringToVector2IntListDictionaryConverter>("ObjectIdToCellsMap", &GridState::ObjectIdToCellsMap),
    Key("OccupiedEdges", &GridState::OccupiedEdges));

// A list of pairs can hold the same item id twice and `ItemCounts` cannot, so the two are not
// interchangeable.
template <> inline constexpr auto Members<InventoryRealStackViewState> = std::tuple(
    Key("Items", &InventoryRealStackViewState::Items));

template <> inline constexpr auto Members<WeedsHolderState> = std::tuple(
    Key("WeedStates", &WeedsHolderState::WeedStates));

template <> inline constexpr auto Members<ProductStandState> = std::tuple(
    Key("ProductId", &ProductStandState::ProductId),
    Key("InputItemsByIds", &ProductStandState::InputItemsByIds),
    Key("OutputItemsByIds", &ProductStandState::OutputItemsByIds));

template <> inline constexpr auto Members<PlantState> = std::tuple(
    Key("ConfigId", &PlantState::ConfigId));

// An unset health is distinct from a health of 0, and the optional keeps them apart.
template <> inline constexpr auto Members<MiningObjectState> = std::tuple(
    Key("LastHealth", &MiningObjectState::LastHealth));

template <> inline constexpr auto Members<GrowingState> = std::tuple(
    Key("CurrentGrowingTime", &GrowingState::CurrentGrowingTime),
    Key("Finished", &GrowingState::Finished));

template <> inline constexpr auto Members<GrowthCyclesState> = std::tuple(
    Key("CompletedGrowthCycles", &GrowthCyclesState::CompletedGrowthCycles),
    Key("WasCycleFinished", &GrowthCyclesState::WasCycleFinished));

template <> inline constexpr auto Members<GardenBedProductState> = std::tuple();

// `ProductStandState` uses the key `ProductId` too. A name has to be unique only within its own
// record.
template <> inline constexpr auto Members<GardenBedState> = std::tuple(
    Key("ProductId", &GardenBedState::ProductId));

template <> inline constexpr auto Members<DemolitionState> = std::tuple();

template <> inline constexpr auto Members<HealthState> = std::tuple(
    Key("Current", &HealthState::Current),
    Key("IsDied", &HealthState::IsDied));

// Carries the record's type beside its name, so a loop over `EntityRecords` can get from a
// matching tag to the type through `Record`, or test a record against each type in turn.
template <class T>
struct Tagged {
    using Record = T;
    // Fixed text that does not follow the C++ namespace: `PrefabState` lives in `Furrow`, yet its
    // name here is `Common.Prefabs.PrefabState`. Moving a type in the code must leave this alone.
    std::string_view FullName;
};

/// The records that an `EntityState` may hold. A type tag is one of these names and the `TagSuffix`.
inline constexpr auto EntityRecords = std::tuple(
    Tagged<SavePositionAndRotationState>{"Common.Save.SavePositionAndRotationState"},
    Tagged<DestroyState>{"Common.Save.DestroyState"},
    Tagged<PrefabState>{"Common.Prefabs.PrefabState"},
    Tagged<LifeTimeState>{"Core.Common.LifeTimeState"},
    Tagged<GridObjectState>{"Core.ObjectPlacements.Grids.GridObjectState"},
    Tagged<GridState>{"Core.ObjectPlacements.Grids.GridState"},
    Tagged<InventoryRealStackViewState>{"Core.Inventories.InventoryRealStackViewState"},
    Tagged<WeedsHolderState>{"Core.Harvests.Weeds.WeedsHolderState"},
    Tagged<ProductStandState>{"Core.Harvests.ProductStands.ProductStandState"},
    Tagged<PlantState>{"Core.Harvests.Plants.PlantState"},
    Tagged<MiningObjectState>{"Core.Harvests.MiningObjects.MiningObjectState"},
    Tagged<GrowingState>{"Core.Harvests.GrowingObjects.GrowingState"},
    Tagged<GrowthCyclesState>{"Core.Harvests.GrowingObjects.GrowthCyclesState"},
    Tagged<GardenBedProductState>{"Core.Harvests.GardenBeds.GardenBedProductState"},
    Tagged<GardenBedState>{"Core.Harvests.GardenBeds.GardenBedState"},
    Tagged<DemolitionState>{"Core.Demolitions.DemolitionState"},
    Tagged<HealthState>{"Core.Damages.HealthState"});
// clang-format on

inline constexpr std::string_view TagKey = "$type";
// The comma and the space belong to the tag, which for a destroyed object reads
// `Common.Save.DestroyState, GameModule`.
inline constexpr std::string_view TagSuffix = ", GameModule";

/// Calls the action for each element of a tuple.
template <class Tuple, class Action>
void ForEach(const Tuple& tuple, Action&& action) {
    // The comma fold runs strictly from left to right, which is what turns the order of a tuple
    // into the order of the calls. The elements differ in type, so the action has to be generic,
    // and an empty tuple leads to no call. Passing the `Members` of a record that has no table
    // does not compile, because `std::apply` cannot unpack a null pointer.
    std::apply([&](const auto&... elements) { (action(elements), ...); }, tuple);
}

} // namespace Furrow::SaveLayout

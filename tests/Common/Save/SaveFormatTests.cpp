/*
 * The text form of a saved game is pinned here: SaveWriter must produce exactly the expected
 * bytes, and SaveReader must bring each key back into its member or throw JsonError. Many tests
 * read a text, write it again and compare the two strings. Since such a round trip can't show two
 * swapped keys, others check members one by one against distinct values. The rest cover defaults,
 * limits, damaged names and the lifetime of records that are held while SaveStates changes.
 */
#include <limits>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveWriter.h"
#include "Engine/Base/Random.h"

namespace Furrow {
namespace {

// NaN is unequal even to itself, so the tests that use it compare written texts and not values.
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float Endless = std::numeric_limits<float>::infinity();

// Wraps records in a small save that holds them: map Farm, object a. All other members are left
// out and take their defaults. The argument goes in as it is, so several records need their own
// commas and a broken one makes a broken text.
std::string SaveWithObject(const std::string& records) {
    return R"({"MapsState":{"MapStates":{"Farm":{"EntityStates":{"States":{"a":{"States":[)" + records + "]}}}}}}}";
}

// Creates the map and the object if the state lacks them, so a lost object looks like an empty
// one, not like an error. The reference points into state and lasts no longer than it does.
EntityState& ObjectIn(GameState& state) {
    return state.MapsState.GetOrCreate("Farm").EntityStates.GetOrCreateState("a");
}

std::string RecordsAfterReading(const std::string& records) {
    GameState state = SaveReader::FromText(SaveWithObject(records));
    const std::string text = SaveWriter::ToText(ObjectIn(state));
    // Takes off the wrapping that EntityState puts round its records: the opening {"States":[ is
    // 11 characters and the closing ]} 2, together 13. An object without records is written in
    // exactly 13 and gives an empty string.
    return text.substr(11, text.size() - 13);
}

// Pins the defaults and the order of the keys, so a new, moved or renamed member fails here. An
// unset day is null, the version starts at 1 and LastSaveTimestampApply at true, and float members
// show 0.0 where counters show 0.
TEST(SaveFormat, NewGame) {
    EXPECT_EQ(SaveWriter::ToText(GameState()),
              R"({"GeneralState":{"CurrentSaveVersion":1,"AudioOff":false,"MusicOff":false,"SoundsOff":false,)"
              R"("AdsDisabled":false,"LastSaveDay":null},"StatisticState":{"FirstLaunchTimestamp":0,)"
              R"("TotalTimeInGameInSeconds":0.0,"RewardedAdsCounter":0,"RewardedFailedToDisplayAdsCounter":0,)"
              R"("LastRewardedShowTime":0,"InterstitialAdsCounter":0,"LastInterstitialShowTime":0,)"
              R"("MaxAmountSoftCurrency":0},"PurchasesState":{"GeneralCompletePurchases":[],"Payments":0.0,)"
              R"("IsWasPurchases":false},"TutorialState":{"WasUseMoveJoystickCompleted":false,)"
              R"("WasUseRotateJoystickCompleted":false,"WasFirstHarvestCompleted":false,)"
              R"("WasFirstProductSellingCompleted":false,"WasFirstBuySeedsCompleted":false,)"
              R"("SendStartSequenceAnalyticsEvents":[]},"InventoryState":{"ItemsByIds":{},"WasGiveStartItems":false,)"
              R"("ShowNewLevelCount":0},"MapsState":{"MapStates":{}},"TopUpShopItemStates":{"States":{},)"
              R"("IsEmpty":true},"BuildingShopItemsState":{"States":{"States":{},"IsEmpty":true}},)"
              R"("LastSaveTimestamp":0,"LastSaveTimestampApply":true})");
}

// Several things are easily lost here: z stays before a, so states aren't sorted by name; quotes,
// a backslash and a line break are escaped again; a NaN count is a quoted text; a zero position
// has no normalized member. LastSaveTimestamp is above 2 to the 53rd, and doubles of its size are
// 128 apart, so it has to pass as a 64-bit integer or its last digits change.
TEST(SaveFormat, PlayedGameComesBackByteForByte) {
    const std::string text =
        R"({"GeneralState":{"CurrentSaveVersion":2,"AudioOff":true,"MusicOff":false,"SoundsOff":true,)"
        R"("AdsDisabled":true,"LastSaveDay":1746057600000},"StatisticState":{"FirstLaunchTimestamp":1,)"
        R"("TotalTimeInGameInSeconds":2.5,"RewardedAdsCounter":3,"RewardedFailedToDisplayAdsCounter":4,)"
        R"("LastRewardedShowTime":5,"InterstitialAdsCounter":6,"LastInterstitialShowTime":7,)"
        R"("MaxAmountSoftCurrency":8},"PurchasesState":{"GeneralCompletePurchases":["a\"b\\c\n"],"Payments":4.99,)"
        R"("IsWasPurchases":true},"TutorialState":{"WasUseMoveJoystickCompleted":true,)"
        R"("WasUseRotateJoystickCompleted":false,"WasFirstHarvestCompleted":true,)"
        R"("WasFirstProductSellingCompleted":false,"WasFirstBuySeedsCompleted":true,)"
        R"("SendStartSequenceAnalyticsEvents":["x","y"]},"InventoryState":{"ItemsByIds":{"z":1.5,"é\":":"NaN"},)"
        R"("WasGiveStartItems":true,"ShowNewLevelCount":9},"MapsState":{"MapStates":{"Farm":{"EntityStates":)"
        R"({"States":{"z":{"States":[]},"a":{"States":[]}},"IsEmpty":false},"CharacterSpawnPosition":{"x":0.0,)"
        R"("y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0},"CharacterSpawnRotation":null,)"
        R"("WeedSpreadingInitialDelayStartTime":10}}},"TopUpShopItemStates":{"States":{"ad":{"LastAdsTime":11}},)"
        R"("IsEmpty":false},"BuildingShopItemsState":{"States":{"States":{"well":{"ObjectIds":["z"]}},)"
        R"("IsEmpty":false}},"LastSaveTimestamp":638816868000000001,"LastSaveTimestampApply":false})";
    EXPECT_EQ(SaveWriter::ToText(SaveReader::FromText(text)), text);
}

// Null, empty and filled are kept apart: Cells may be null, [] or a list, and ProductId null or
// "". Derived members are computed on writing: the cell 3,-4 gets magnitude 5 in
// ObjectIdToCellsMap but none in Cells, and a rotation of four zeros is normalized to w 1.
TEST(SaveFormat, EveryObjectRecordComesBackByteForByte) {
    const std::pair<std::string, std::string> records[] = {
        {"Common.Save.SavePositionAndRotationState",
         R"(,"Position":{"x":0.0,"y":0.0,"z":2.0,"normalized":{"x":0.0,"y":0.0,"z":1.0,"magnitude":1.0,)"
         R"("sqrMagnitude":1.0},"magnitude":2.0,"sqrMagnitude":4.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0,)"
         R"("eulerAngles":{"x":0.0,"y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0},"normalized":{"x":0.0,)"
         R"("y":0.0,"z":0.0,"w":1.0,"eulerAngles":{"x":0.0,"y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0}}})"},
        {"Common.Save.DestroyState", ""},
        {"Common.Prefabs.PrefabState", R"(,"PrefabId":"well")"},
        {"Core.Common.LifeTimeState", R"(,"TimeLeft":0.25)"},
        {"Core.ObjectPlacements.Grids.GridObjectState", R"(,"GridId":null,"Cells":null,"EdgeHash":null)"},
        {"Core.ObjectPlacements.Grids.GridObjectState", R"(,"GridId":"g","Cells":[],"EdgeHash":-7)"},
        {"Core.ObjectPlacements.Grids.GridObjectState", R"(,"GridId":"g","Cells":[{"x":3,"y":-1}],"EdgeHash":0)"},
        {"Core.ObjectPlacements.Grids.GridState",
         R"(,"CellToObjectIdMap":{"3,-4":"o"},"ObjectIdToCellsMap":{"o":[{"x":3,"y":-4,"magnitude":5.0}]},)"
         R"("OccupiedEdges":{"12":"f"})"},
        {"Core.Inventories.InventoryRealStackViewState", R"(,"Items":[{"Item1":"coin","Item2":2.0}])"},
        {"Core.Harvests.Weeds.WeedsHolderState", R"(,"WeedStates":[{"WeedGuidId":"w","DummyIndex":2}])"},
        {"Core.Harvests.ProductStands.ProductStandState",
         R"(,"ProductId":"carrot","InputItemsByIds":{"carrot":0.5},"OutputItemsByIds":{"coin":12.0})"},
        {"Core.Harvests.Plants.PlantState", R"(,"ConfigId":"carrot_seed")"},
        {"Core.Harvests.MiningObjects.MiningObjectState", R"(,"LastHealth":3.0)"},
        {"Core.Harvests.GrowingObjects.GrowingState", R"(,"CurrentGrowingTime":1.5,"Finished":true)"},
        {"Core.Harvests.GrowingObjects.GrowthCyclesState", R"(,"CompletedGrowthCycles":2,"WasCycleFinished":true)"},
        {"Core.Harvests.GardenBeds.GardenBedProductState", ""},
        {"Core.Harvests.GardenBeds.GardenBedState", R"(,"ProductId":"")"},
        {"Core.Harvests.GardenBeds.GardenBedState", R"(,"ProductId":null)"},
        {"Core.Demolitions.DemolitionState", ""},
        {"Core.Damages.HealthState", R"(,"Current":2.0,"IsDied":true)"},
    };
    for (const auto& [name, members] : records) {
        // Members begin with their own comma, so a record without any is still valid and consists
        // of $type alone. The type name is followed by ", GameModule", which the reader demands.
        const std::string record = R"({"$type":")" + name + R"(, GameModule")" + members + "}";
        EXPECT_EQ(RecordsAfterReading(record), record);
    }
}

// Written out by hand from the layout, so that it shows what the reader makes of each key, not only that the writer
// gives back what it was given.
const std::string HandWrittenSave =
    R"({"GeneralState":{"CurrentSaveVersion":3,"AudioOff":false,"MusicOff":false,"SoundsOff":false,)"
    R"("AdsDisabled":false,"LastSaveDay":1746057600000},"StatisticState":{"FirstLaunchTimestamp":1746000000001,)"
    R"("TotalTimeInGameInSeconds":3600.5,"RewardedAdsCounter":2,"RewardedFailedToDisplayAdsCounter":3,)"
    R"("LastRewardedShowTime":1746000000004,"InterstitialAdsCounter":5,"LastInterstitialShowTime":1746000000006,)"
    R"("MaxAmountSoftCurrency":7},"PurchasesState":{"GeneralCompletePurchases":["no_ads","starter"],)"
    R"("Payments":9.98,"IsWasPurchases":false},"TutorialState":{"WasUseMoveJoystickCompleted":false,)"
    R"("WasUseRotateJoystickCompleted":false,"WasFirstHarvestCompleted":false,)"
    R"("WasFirstProductSellingCompleted":false,"WasFirstBuySeedsCompleted":false,)"
    R"("SendStartSequenceAnalyticsEvents":["UseMoveJoystick"]},"InventoryState":{"ItemsByIds":{"coin":120.0,)"
    R"("carrot":0.1,"gem":1E+15},"WasGiveStartItems":false,"ShowNewLevelCount":4},"MapsState":{"MapStates":)"
    R"({"Farm":{"EntityStates":{"States":{)"
    R"("plant-1":{"States":[{"$type":"Core.Harvests.GrowingObjects.GrowingState, GameModule",)"
    R"("CurrentGrowingTime":12.25,"Finished":false},{"$type":"Core.Harvests.Plants.PlantState, GameModule",)"
    R"("ConfigId":"carrot_seed"},{"$type":"Common.Save.SavePositionAndRotationState, GameModule","Position":)"
    R"({"x":0.0,"y":0.0,"z":2.0,"normalized":{"x":0.0,"y":0.0,"z":1.0,"magnitude":1.0,"sqrMagnitude":1.0},)"
    R"("magnitude":2.0,"sqrMagnitude":4.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0,"eulerAngles":{"x":0.0,)"
    R"("y":0.0,"z":0.0,"magnitude":0.0,"sqrMagnitude":0.0}}},)"
    R"({"$type":"Common.Prefabs.PrefabState, GameModule","PrefabId":"carrot_plant"},)"
    R"({"$type":"Core.Harvests.GardenBeds.GardenBedProductState, GameModule"}]},)"
    R"("bed-1":{"States":[{"$type":"Core.Harvests.GardenBeds.GardenBedState, GameModule","ProductId":"plant-1"}]},)"
    R"("stone-1":{"States":[{"$type":"Core.Harvests.MiningObjects.MiningObjectState, GameModule",)"
    R"("LastHealth":3.5},{"$type":"Core.Damages.HealthState, GameModule","Current":7.0,"IsDied":false},)"
    R"({"$type":"Common.Save.DestroyState, GameModule"}]},)"
    R"("fence-1":{"States":[{"$type":"Core.ObjectPlacements.Grids.GridObjectState, GameModule","GridId":"grid-1",)"
    R"("Cells":[{"x":3,"y":-4},{"x":0,"y":2}],"EdgeHash":null},{"$type":"Core.Demolitions.DemolitionState, )"
    R"(GameModule"}]},)"
    R"("gate-1":{"States":[{"$type":"Core.ObjectPlacements.Grids.GridObjectState, GameModule","GridId":"grid-1",)"
    R"("Cells":null,"EdgeHash":30041}]},)"
    R"("grid-1":{"States":[{"$type":"Core.ObjectPlacements.Grids.GridState, GameModule","CellToObjectIdMap":)"
    R"({"3,-4":"fence-1","0,2":"fence-1"},"ObjectIdToCellsMap":{"fence-1":[{"x":3,"y":-4,"magnitude":5.0},)"
    R"({"x":0,"y":2,"magnitude":2.0}]},"OccupiedEdges":{"30041":"gate-1"}}]},)"
    R"("stand-1":{"States":[{"$type":"Core.Harvests.ProductStands.ProductStandState, GameModule",)"
    R"("ProductId":"carrot","InputItemsByIds":{"carrot":3.0},"OutputItemsByIds":{"coin":36.0}}]},)"
    R"("weeds":{"States":[{"$type":"Core.Harvests.Weeds.WeedsHolderState, GameModule","WeedStates":)"
    R"([{"WeedGuidId":"weed-1","DummyIndex":2}]}]},)"
    R"("bush-1":{"States":[{"$type":"Core.Harvests.GrowingObjects.GrowthCyclesState, GameModule",)"
    R"("CompletedGrowthCycles":3,"WasCycleFinished":false},{"$type":"Core.Common.LifeTimeState, GameModule",)"
    R"("TimeLeft":1.5E-05}]},)"
    R"("pile":{"States":[{"$type":"Core.Inventories.InventoryRealStackViewState, GameModule","Items":)"
    R"([{"Item1":"coin","Item2":0.79999999999999993}]}]}},"IsEmpty":false},)"
    R"("CharacterSpawnPosition":{"x":0.0,"y":3.0,"z":0.0,"normalized":{"x":0.0,"y":1.0,"z":0.0,"magnitude":1.0,)"
    R"("sqrMagnitude":1.0},"magnitude":3.0,"sqrMagnitude":9.0},"CharacterSpawnRotation":{"x":0.0,"y":0.0,)"
    R"("z":1.0,"w":0.0,"eulerAngles":{"x":0.0,"y":0.0,"z":180.0,"normalized":{"x":0.0,"y":0.0,"z":1.0,)"
    R"("magnitude":1.0,"sqrMagnitude":1.0},"magnitude":180.0,"sqrMagnitude":32400.0}},)"
    R"("WeedSpreadingInitialDelayStartTime":1746000000008}}},"TopUpShopItemStates":{"States":{"daily":)"
    R"({"LastAdsTime":1746000000009},"weekly":{"LastAdsTime":null}},"IsEmpty":false},"BuildingShopItemsState":)"
    R"({"States":{"States":{"fence":{"ObjectIds":["fence-1","gate-1"]}},"IsEmpty":false}},)"
    R"("LastSaveTimestamp":638816868000000001,"LastSaveTimestampApply":false})";

// Finds one record of an object on the map Farm. The map has to exist, as its pointer is used at
// once. The reference belongs to state and is valid only as long as that lives.
template <class T>
const T& RecordOf(const GameState& state, std::string_view object) {
    const EntityState* states = state.MapsState.MapStates.TryGetState("Farm")->EntityStates.TryGetState(object);
    EXPECT_NE(states, nullptr) << object;
    const T* record = states ? states->TryGetState<T>() : nullptr;
    // There is nothing to return a reference to, so a missing object and a missing record both end
    // in this exception. The EXPECT above only notes the failure and lets the function go on.
    if (!record) throw std::logic_error(std::string(object) + " lacks " + TypeName<T>());
    return *record;
}

TEST(SaveFormat, ATextWrittenByHandIsReadIntoItsMembers) {
    const GameState state = SaveReader::FromText(HandWrittenSave);
    EXPECT_EQ(SaveWriter::ToText(state), HandWrittenSave);

    EXPECT_EQ(state.GeneralState.CurrentSaveVersion, 3);
    EXPECT_EQ(state.GeneralState.LastSaveDay, 1746057600000);
    const StatisticState& counts = state.StatisticState;
    EXPECT_EQ(std::tuple(counts.FirstLaunchTimestamp, counts.TotalTimeInGameInSeconds, counts.RewardedAdsCounter,
                         counts.RewardedFailedToDisplayAdsCounter, counts.LastRewardedShowTime,
                         counts.InterstitialAdsCounter, counts.LastInterstitialShowTime, counts.MaxAmountSoftCurrency),
              std::tuple(1746000000001, 3600.5f, 2, 3, 1746000000004, 5, 1746000000006, 7));
    EXPECT_EQ(state.PurchasesState.GeneralCompletePurchases, (std::vector<std::string>{"no_ads", "starter"}));
    // Payments is a float, hence 9.98f: the double 9.98 is a slightly different number and
    // wouldn't be equal. Item counts are doubles and compare with 0.1 as it stands.
    EXPECT_EQ(state.PurchasesState.Payments, 9.98f);
    EXPECT_EQ(state.TutorialState.SendStartSequenceAnalyticsEvents, std::vector<std::string>{"UseMoveJoystick"});
    EXPECT_EQ(state.InventoryState.ItemsByIds.at("coin"), 120);
    EXPECT_EQ(state.InventoryState.ItemsByIds.at("carrot"), 0.1);
    EXPECT_EQ(state.InventoryState.ItemsByIds.at("gem"), 1e15);
    EXPECT_EQ(state.InventoryState.ShowNewLevelCount, 4);
    EXPECT_EQ(state.LastSaveTimestamp, 638816868000000001);
    EXPECT_FALSE(state.LastSaveTimestampApply);
    EXPECT_EQ(state.TopUpShopItemStates.TryGetState("daily")->LastAdsTime, 1746000000009);
    EXPECT_EQ(state.TopUpShopItemStates.TryGetState("weekly")->LastAdsTime, std::nullopt);
    EXPECT_EQ(state.BuildingShopItemsState.States.TryGetState("fence")->ObjectIds,
              (std::vector<std::string>{"fence-1", "gate-1"}));

    const MapState& farm = *state.MapsState.MapStates.TryGetState("Farm");
    EXPECT_EQ(farm.CharacterSpawnPosition, Vec3(0, 3, 0));
    // The text lists x, y, z, w and has z 1 and w 0, which is half a turn about z and agrees with
    // the 180 in its eulerAngles.
    EXPECT_EQ(farm.CharacterSpawnRotation, Quat(0, 0, 0, 1)); // w first
    EXPECT_EQ(farm.WeedSpreadingInitialDelayStartTime, 1746000000008);

    const std::string_view plant = "plant-1";
    EXPECT_EQ(RecordOf<GrowingState>(state, plant).CurrentGrowingTime, 12.25f);
    EXPECT_FALSE(RecordOf<GrowingState>(state, plant).Finished);
    EXPECT_EQ(RecordOf<PlantState>(state, plant).ConfigId, "carrot_seed");
    EXPECT_EQ(RecordOf<SavePositionAndRotationState>(state, plant).Position, Vec3(0, 0, 2));
    EXPECT_EQ(RecordOf<SavePositionAndRotationState>(state, plant).Rotation, Quat(1, 0, 0, 0));
    EXPECT_EQ(RecordOf<PrefabState>(state, plant).PrefabId, "carrot_plant");
    // This record has no members to compare. The call still checks that it's there, as RecordOf
    // throws if it isn't.
    RecordOf<GardenBedProductState>(state, plant);
    EXPECT_EQ(RecordOf<GardenBedState>(state, "bed-1").ProductId, "plant-1");
    EXPECT_EQ(RecordOf<MiningObjectState>(state, "stone-1").LastHealth, 3.5f);
    EXPECT_EQ(RecordOf<HealthState>(state, "stone-1").Current, 7);
    RecordOf<DestroyState>(state, "stone-1");
    const GridObjectState& fence = RecordOf<GridObjectState>(state, "fence-1");
    EXPECT_EQ(fence.GridId, "grid-1");
    // The fence has cells and no edge, the gate an edge and no cells, and null must stay unset in
    // either rather than turn into an empty list or 0.
    EXPECT_EQ(fence.Cells, (std::vector<Vec2Int>{{3, -4}, {0, 2}}));
    EXPECT_EQ(fence.EdgeHash, std::nullopt);
    RecordOf<DemolitionState>(state, "fence-1");
    EXPECT_EQ(RecordOf<GridObjectState>(state, "gate-1").Cells, std::nullopt);
    EXPECT_EQ(RecordOf<GridObjectState>(state, "gate-1").EdgeHash, 30041);
    const GridState& grid = RecordOf<GridState>(state, "grid-1");
    // The key "3,-4" is parsed into a cell with x 3 and y -4; the writer joins it again in the
    // same form.
    EXPECT_EQ(grid.CellToObjectIdMap.at({3, -4}), "fence-1");
    EXPECT_EQ(grid.CellToObjectIdMap.at({0, 2}), "fence-1");
    EXPECT_EQ(grid.ObjectIdToCellsMap.at("fence-1"), (std::vector<Vec2Int>{{3, -4}, {0, 2}}));
    EXPECT_EQ(grid.OccupiedEdges.at(30041), "gate-1");
    const ProductStandState& stand = RecordOf<ProductStandState>(state, "stand-1");
    EXPECT_EQ(stand.ProductId, "carrot");
    EXPECT_EQ(stand.InputItemsByIds.at("carrot"), 3);
    EXPECT_EQ(stand.OutputItemsByIds.at("coin"), 36);
    const WeedsHolderWeedState& weed = RecordOf<WeedsHolderState>(state, "weeds").WeedStates.at(0);
    EXPECT_EQ(std::tuple(weed.WeedGuidId, weed.DummyIndex), std::tuple("weed-1", 2));
    const GrowthCyclesState& cycles = RecordOf<GrowthCyclesState>(state, "bush-1");
    EXPECT_EQ(std::tuple(cycles.CompletedGrowthCycles, cycles.WasCycleFinished), std::tuple(3, false));
    EXPECT_EQ(RecordOf<LifeTimeState>(state, "bush-1").TimeLeft, 1.5e-5f);
    // In doubles 0.1 + 0.7 is just below 0.8, so it takes the 17 digits 0.79999999999999993 to get
    // the same value back.
    EXPECT_EQ(RecordOf<InventoryRealStackViewState>(state, "pile").Items,
              (std::vector<std::pair<std::string, double>>{{"coin", 0.1 + 0.7}}));
}

// Each flag is set alone, so that two keys that had swapped their members would show.
TEST(SaveFormat, EachFlagIsReadIntoTheMemberOfItsName) {
    // Gathers the flags in the same order as texts below, and the two have to be changed together.
    // LastSaveTimestampApply is turned round because it defaults to true; that way a state with
    // all defaults gives twelve times false.
    const auto flags = [](const GameState& state) {
        const GeneralState& general = state.GeneralState;
        const TutorialState& tutorial = state.TutorialState;
        return std::vector<bool>{general.AudioOff,
                                 general.MusicOff,
                                 general.SoundsOff,
                                 general.AdsDisabled,
                                 state.PurchasesState.IsWasPurchases,
                                 tutorial.WasUseMoveJoystickCompleted,
                                 tutorial.WasUseRotateJoystickCompleted,
                                 tutorial.WasFirstHarvestCompleted,
                                 tutorial.WasFirstProductSellingCompleted,
                                 tutorial.WasFirstBuySeedsCompleted,
                                 state.InventoryState.WasGiveStartItems,
                                 !state.LastSaveTimestampApply};
    };
    const std::string texts[] = {
        R"({"GeneralState":{"AudioOff":true}})",
        R"({"GeneralState":{"MusicOff":true}})",
        R"({"GeneralState":{"SoundsOff":true}})",
        R"({"GeneralState":{"AdsDisabled":true}})",
        R"({"PurchasesState":{"IsWasPurchases":true}})",
        R"({"TutorialState":{"WasUseMoveJoystickCompleted":true}})",
        R"({"TutorialState":{"WasUseRotateJoystickCompleted":true}})",
        R"({"TutorialState":{"WasFirstHarvestCompleted":true}})",
        R"({"TutorialState":{"WasFirstProductSellingCompleted":true}})",
        R"({"TutorialState":{"WasFirstBuySeedsCompleted":true}})",
        R"({"InventoryState":{"WasGiveStartItems":true}})",
        R"({"LastSaveTimestampApply":false})",
    };
    for (std::size_t flag = 0; flag < std::size(texts); ++flag) {
        // The new vector is all false, so exactly the flag with the text's own index may be set.
        // Text 2, SoundsOff, must give true at place 2 and nowhere else.
        std::vector<bool> expected(std::size(texts));
        expected[flag] = true;
        EXPECT_EQ(flags(SaveReader::FromText(texts[flag])), expected) << texts[flag];
    }
    const std::pair<std::string, std::string> records[] = {
        {"Core.Harvests.GrowingObjects.GrowingState", "Finished"},
        {"Core.Harvests.GrowingObjects.GrowthCyclesState", "WasCycleFinished"},
        {"Core.Damages.HealthState", "IsDied"},
    };
    for (const auto& [name, flag] : records) {
        GameState state =
            SaveReader::FromText(SaveWithObject(R"({"$type":")" + name + R"(, GameModule",")" + flag + R"(":true})"));
        const EntityState& object = ObjectIn(state);
        // HasState is asked first, as the object holds just one of the three records and
        // TryGetState has nothing to point to for the others. Only the flag named in the text may
        // come out true.
        EXPECT_EQ(std::tuple(object.HasState<GrowingState>() && object.TryGetState<GrowingState>()->Finished,
                             object.HasState<GrowthCyclesState>() &&
                                 object.TryGetState<GrowthCyclesState>()->WasCycleFinished,
                             object.HasState<HealthState>() && object.TryGetState<HealthState>()->IsDied),
                  std::tuple(flag == "Finished", flag == "WasCycleFinished", flag == "IsDied"))
            << name;
    }
}

// A round trip alone would not notice two keys that had swapped their members.
TEST(SaveFormat, EachKeyBelongsToTheMemberOfItsName) {
    GameState state = SaveReader::FromText(
        R"({"GeneralState":{"MusicOff":true,"AdsDisabled":true},"StatisticState":{"FirstLaunchTimestamp":1,)"
        R"("RewardedAdsCounter":2,"RewardedFailedToDisplayAdsCounter":3,"LastRewardedShowTime":4,)"
        R"("InterstitialAdsCounter":5,"LastInterstitialShowTime":6,"MaxAmountSoftCurrency":7}})");
    // The binding needs a name for every member of GeneralState in the order of declaration, so
    // adding or moving one has to be followed here. version and day are bound only to fill their
    // places.
    const auto& [version, audioOff, musicOff, soundsOff, adsDisabled, day] = state.GeneralState;
    EXPECT_EQ(std::tuple(audioOff, musicOff, soundsOff, adsDisabled), std::tuple(false, true, false, true));
    const StatisticState& counts = state.StatisticState;
    EXPECT_EQ(std::tuple(counts.FirstLaunchTimestamp, counts.RewardedAdsCounter,
                         counts.RewardedFailedToDisplayAdsCounter, counts.LastRewardedShowTime,
                         counts.InterstitialAdsCounter, counts.LastInterstitialShowTime, counts.MaxAmountSoftCurrency),
              std::tuple(1, 2, 3, 4, 5, 6, 7));

    // Input and output are told apart by filling only one. An unset id is written as null, an
    // empty map as {}, and the whole count 2 as 2.0.
    ProductStandState stand;
    stand.InputItemsByIds["carrot"] = 2;
    EXPECT_EQ(SaveWriter::ToText(stand),
              R"({"ProductId":null,"InputItemsByIds":{"carrot":2.0},"OutputItemsByIds":{}})");
}

TEST(SaveFormat, ARotationCarriesItsEulerAnglesInDegrees) {
    const Json written = Json::Parse(SaveWriter::ToText(Math::FromEuler({10, -90, 30})));
    const Json& angles = *written.Find("eulerAngles");
    // The y angle of -90 comes out as 270. The angles pass through a quaternion and back, which is
    // why they're compared within 0.01 and not exactly.
    for (const auto& [axis, degrees] : {std::pair("x", 10), {"y", 270}, {"z", 30}}) {
        EXPECT_NEAR(angles.Find(axis)->AsNumber(), degrees, 0.01) << axis;
    }
}

TEST(SaveFormat, NumberForms) {
    // Whole numbers keep a .0. The exponent form depends on the digits as well as the size: 1e7
    // gets it and the larger 16777216 doesn't. At the small end 0.0001 is written out and 1.5e-5
    // isn't. One third needs nine digits to be read back as the same float. JSON has no numbers
    // for infinity or NaN, so they become quoted texts.
    const std::pair<float, const char*> floats[] = {
        {300, "300.0"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.333333343"},
        {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {1e7f, "1E+07"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"},
        {-Endless, R"("-Infinity")"},
        {NotANumber, R"("NaN")"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(SaveWriter::ToText(value), text);
    // The type of the argument chooses the form: the double 1e14 is still written out, while the
    // float 1e7 already has an exponent.
    const std::pair<double, const char*> doubles[] = {
        {1e14, "100000000000000.0"}, {1e15, "1E+15"}, {0.1 + 0.7, "0.79999999999999993"}, {-1e300, "-1E+300"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(SaveWriter::ToText(value), text);
}

TEST(SaveFormat, AnyPoseIsWrittenAndReadBackExactly) {
    RandomSource random(7);
    // The hard cases come first. In floats the square of 1e38 overflows and that of 1e-30 becomes
    // 0, which matters for the length behind magnitude and normalized; 1e-40 is below the smallest
    // normal float.
    std::vector<std::pair<Vec3, Quat>> poses{{{NotANumber, 1, 0}, {NotANumber, 0, 0, 0}},
                                             {{Endless, 1e38f, 0}, {Endless, 1e38f, 0, 0}},
                                             {Vec3(1e-30f), {1e-30f, 1e-40f, 0, 0}}};
    for (int more = 0; more < 300; ++more) poses.emplace_back(random.InsideUnitSphere() * 50.0f, random.Rotation());
    for (const auto& [position, rotation] : poses) {
        GameState state;
        state.MapsState.GetOrCreate("Farm").CharacterSpawnPosition = position;
        state.MapsState.GetOrCreate("Farm").CharacterSpawnRotation = rotation;
        const std::string text = SaveWriter::ToText(state);
        // Both texts hold the coordinates and what is derived from them, so one that came back
        // slightly off would show. ASSERT stops at the first such pose rather than reporting up to
        // 303 of them.
        ASSERT_EQ(SaveWriter::ToText(SaveReader::FromText(text)), text);
    }
}

TEST(SaveFormat, ReadsWhatIsMissingNullUnknownOrHuge) {
    // An unknown member is passed over, and a null GeneralState takes its defaults just as a
    // missing one would. Null entries among the states and records are dropped, and of two equal
    // keys the last one counts.
    GameState state = SaveReader::FromText(
        R"({"New":[{}],"GeneralState":null,"TutorialState":{"SendStartSequenceAnalyticsEvents":null},)"
        R"("StatisticState":{"RewardedAdsCounter":1e30,"InterstitialAdsCounter":3.0,"FirstLaunchTimestamp":-1e30},)"
        R"("InventoryState":{"ItemsByIds":{"coin":1,"coin":2}},"TopUpShopItemStates":{"States":{"ad":null}},)"
        R"("MapsState":{"MapStates":{"Farm":{"EntityStates":{"States":{"a":{"States":[null]}}}}}}})");
    EXPECT_EQ(state.GeneralState.CurrentSaveVersion, 1);
    EXPECT_TRUE(state.LastSaveTimestampApply);
    // 1e30 fits no int and is held at the largest one; -1e30 is likewise held at the smallest
    // 64-bit value. 3.0 is accepted as the integer 3.
    EXPECT_EQ(state.StatisticState.RewardedAdsCounter, std::numeric_limits<int>::max());
    EXPECT_EQ(state.StatisticState.InterstitialAdsCounter, 3);
    EXPECT_EQ(state.StatisticState.FirstLaunchTimestamp, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(state.InventoryState.ItemsByIds.at("coin"), 2);
    EXPECT_TRUE(state.TopUpShopItemStates.IsEmpty());
    EXPECT_TRUE(ObjectIn(state).States().empty());

    const std::string grid = R"({"$type":"Core.ObjectPlacements.Grids.GridState, GameModule","CellToObjectIdMap":)";
    // Keys that aren't two ints are dropped: three parts, a letter, one part, or 9999999999, which
    // is too large. The repeated 3,-1 ends as f. A null id becomes an empty string and 7 the text
    // "7", a null list of cells becomes [], and OccupiedEdges, which isn't given, is written as
    // {}.
    EXPECT_EQ(RecordsAfterReading(grid + R"({"3,-1":"a","3,-1,0":"b","a,1":"c","9999999999,1":"d","5":"e",)"
                                         R"("0,0":null,"1,1":7,"3,-1":"f"},"ObjectIdToCellsMap":{"o":null}})"),
              grid + R"({"3,-1":"f","0,0":"","1,1":"7"},"ObjectIdToCellsMap":{"o":[]},"OccupiedEdges":{}})");
}

TEST(SaveFormat, RefusesWhatItWouldHaveToGuess) {
    // Unlike the gaps above, these are errors. A count that isn't a number isn't taken as 0. Two
    // million brackets must give an error and not use up the stack, even under an unknown key. A
    // record needs $type as its first member, with ", GameModule", and it has to name a type of
    // record, which GameState isn't.
    const std::string unreadable[] = {
        "",
        "null",
        "[]",
        R"({"GeneralState":{)",
        R"({"GeneralState":[]})",
        R"({"InventoryState":{"ItemsByIds":{"coin":"many"}}})",
        R"({"New":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}",
        SaveWithObject("{}"),
        SaveWithObject(R"({"TimeLeft":1,"$type":"Core.Common.LifeTimeState, GameModule"})"),
        SaveWithObject(R"({"$type":"Core.Common.LifeTimeState"})"),
        SaveWithObject(R"({"$type":"Common.Save.GameState, GameModule"})"),
    };
    for (const std::string& text : unreadable)
        EXPECT_THROW(SaveReader::FromText(text), JsonError) << text.substr(0, 200);
}

TEST(SaveFormat, AMemberWithADamagedNameIsDamageButANewMemberIsNot) {
    GameState state;
    state.InventoryState.ItemsByIds["coin"] = 7;
    // A plant record is needed so that the text contains ConfigId and a list of records, which two
    // of the cases below change.
    state.MapsState.GetOrCreate("Farm").EntityStates.GetOrCreateState("plant").GetOrCreateState<PlantState>();
    const std::string text = SaveWriter::ToText(state);
    // Works on a copy and changes only the first match. The case for the record list therefore
    // looks for "States":[ with its bracket: without it the first match would be a map of states,
    // which opens with a brace.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string changed = text;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to);
    };
    const std::pair<std::string_view, std::string_view> damaged[] = {
        {"\"InventoryState\"", "\"InventorySt`te\""},
        {"\"ItemsByIds\"", "\"ItemsbyIds\""},
        {"\"MapsState\"", "\"MapsStatu\""},
        {"\"MapStates\"", "\"MapState\""},
        {"\"States\":[", "\"Statess\":["},
        {"\"ConfigId\"", "\"ConfigIdd\""},
    };
    for (const auto& [from, to] : damaged) {
        // Refusing is the default, as this call names no mode. Mend has to give back the whole
        // state, down to the same text.
        EXPECT_THROW(SaveReader::FromText(replaced(from, to)), JsonError) << to;
        // All that is left of a farm is read as it was meant.
        const GameState mended = SaveReader::FromText(replaced(from, to), SaveReader::DamagedNames::Mend);
        EXPECT_EQ(SaveWriter::ToText(mended), text) << to;
    }

    for (const auto names : {SaveReader::DamagedNames::Refuse, SaveReader::DamagedNames::Mend}) {
        // ItemsByIdz is one letter off as well, but the right name stands beside it. It therefore
        // counts as a new member and is ignored in both modes, its 1 included.
        const std::string withNew = replaced("\"ItemsByIds\"", "\"ItemsByIdz\":1,\"ItemsByIds\"");
        EXPECT_EQ(SaveReader::FromText(withNew, names).InventoryState.ItemsByIds.at("coin"), 7);
    }
}

TEST(SaveStates, WhatAnEntityPointsToOutlivesItsRemoval) {
    SaveStates<EntityState> states;
    const std::shared_ptr<EntityState> held = states.ShareState("plant");
    GrowingState& growing = held->GetOrCreateState<GrowingState>();
    // A thousand more entries make the container grow. The record has to stay at its address,
    // since growing, a plain reference, is used until the end of the test.
    for (int other = 0; other < 1000; ++other) states.GetOrCreateState(std::to_string(other));
    EXPECT_EQ(states.TryGetState("plant")->TryGetState<GrowingState>(), &growing);
    EXPECT_THROW(states.AddState("plant", held), std::invalid_argument);

    // The record is removed and its object taken out before growing is written to. This relies on
    // held keeping the entity alive and on the removed record lasting with it. The write mustn't
    // reach the entity's records again: a new GrowingState starts with Finished false.
    held->TryRemoveState<GrowingState>();
    states.ClearById("plant");
    growing.Finished = true;
    EXPECT_EQ(states.TryGetState("plant"), nullptr);
    EXPECT_FALSE(held->HasState<GrowingState>());
    EXPECT_FALSE(held->GetOrCreateState<GrowingState>().Finished);
}

} // namespace
} // namespace Furrow

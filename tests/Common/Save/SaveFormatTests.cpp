#include <limits>

#include <gtest/gtest.h>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveWriter.h"
#include "Engine/Base/Random.h"

namespace Furrow {
namespace {

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float Endless = std::numeric_limits<float>::infinity();

std::string SaveWithObject(const std::string& records) {
    return R"({"MapsState":{"MapStates":{"Farm":{"EntityStates":{"States":{"a":{"States":[)" + records + "]}}}}}}}";
}

EntityState& ObjectIn(GameState& state) {
    return state.MapsState.GetOrCreate("Farm").EntityStates.GetOrCreateState("a");
}

std::string RecordsAfterReading(const std::string& records) {
    GameState state = SaveReader::FromText(SaveWithObject(records));
    const std::string text = SaveWriter::ToText(ObjectIn(state));
    return text.substr(11, text.size() - 13);
}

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
        const std::string record = R"({"$type":")" + name + R"(, GameModule")" + members + "}";
        EXPECT_EQ(RecordsAfterReading(record), record);
    }
}

// A round trip alone would not notice two keys that had swapped their members.
TEST(SaveFormat, EachKeyBelongsToTheMemberOfItsName) {
    GameState state = SaveReader::FromText(
        R"({"GeneralState":{"MusicOff":true,"AdsDisabled":true},"StatisticState":{"FirstLaunchTimestamp":1,)"
        R"("RewardedAdsCounter":2,"RewardedFailedToDisplayAdsCounter":3,"LastRewardedShowTime":4,)"
        R"("InterstitialAdsCounter":5,"LastInterstitialShowTime":6,"MaxAmountSoftCurrency":7}})");
    const auto& [version, audioOff, musicOff, soundsOff, adsDisabled, day] = state.GeneralState;
    EXPECT_EQ(std::tuple(audioOff, musicOff, soundsOff, adsDisabled), std::tuple(false, true, false, true));
    const StatisticState& counts = state.StatisticState;
    EXPECT_EQ(std::tuple(counts.FirstLaunchTimestamp, counts.RewardedAdsCounter,
                         counts.RewardedFailedToDisplayAdsCounter, counts.LastRewardedShowTime,
                         counts.InterstitialAdsCounter, counts.LastInterstitialShowTime, counts.MaxAmountSoftCurrency),
              std::tuple(1, 2, 3, 4, 5, 6, 7));

    ProductStandState stand;
    stand.InputItemsByIds["carrot"] = 2;
    EXPECT_EQ(SaveWriter::ToText(stand),
              R"({"ProductId":null,"InputItemsByIds":{"carrot":2.0},"OutputItemsByIds":{}})");
}

TEST(SaveFormat, ARotationCarriesItsEulerAnglesInDegrees) {
    const Json written = Json::Parse(SaveWriter::ToText(Math::FromEuler({10, -90, 30})));
    const Json& angles = *written.Find("eulerAngles");
    for (const auto& [axis, degrees] : {std::pair("x", 10), {"y", 270}, {"z", 30}}) {
        EXPECT_NEAR(angles.Find(axis)->AsNumber(), degrees, 0.01) << axis;
    }
}

TEST(SaveFormat, NumberForms) {
    const std::pair<float, const char*> floats[] = {
        {300, "300.0"},           {0.1f, "0.1"},   {1.0f / 3, "0.333333343"},   {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},      {1e7f, "1E+07"}, {16777216.0f, "16777216.0"}, {-Endless, R"("-Infinity")"},
        {NotANumber, R"("NaN")"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(SaveWriter::ToText(value), text);
    const std::pair<double, const char*> doubles[] = {
        {1e14, "100000000000000.0"}, {1e15, "1E+15"}, {0.1 + 0.7, "0.79999999999999993"}, {-1e300, "-1E+300"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(SaveWriter::ToText(value), text);
}

TEST(SaveFormat, AnyPoseIsWrittenAndReadBackExactly) {
    RandomSource random(7);
    std::vector<std::pair<Vec3, Quat>> poses{{{NotANumber, 1, 0}, {NotANumber, 0, 0, 0}},
                                             {{Endless, 1e38f, 0}, {Endless, 1e38f, 0, 0}},
                                             {Vec3(1e-30f), {1e-30f, 1e-40f, 0, 0}}};
    for (int more = 0; more < 300; ++more) poses.emplace_back(random.InsideUnitSphere() * 50.0f, random.Rotation());
    for (const auto& [position, rotation] : poses) {
        GameState state;
        state.MapsState.GetOrCreate("Farm").CharacterSpawnPosition = position;
        state.MapsState.GetOrCreate("Farm").CharacterSpawnRotation = rotation;
        const std::string text = SaveWriter::ToText(state);
        ASSERT_EQ(SaveWriter::ToText(SaveReader::FromText(text)), text);
    }
}

TEST(SaveFormat, ReadsWhatIsMissingNullUnknownOrHuge) {
    GameState state = SaveReader::FromText(
        R"({"New":[{}],"GeneralState":null,"TutorialState":{"SendStartSequenceAnalyticsEvents":null},)"
        R"("StatisticState":{"RewardedAdsCounter":1e30,"InterstitialAdsCounter":3.0,"FirstLaunchTimestamp":-1e30},)"
        R"("InventoryState":{"ItemsByIds":{"coin":1,"coin":2}},"TopUpShopItemStates":{"States":{"ad":null}},)"
        R"("MapsState":{"MapStates":{"Farm":{"EntityStates":{"States":{"a":{"States":[null]}}}}}}})");
    EXPECT_EQ(state.GeneralState.CurrentSaveVersion, 1);
    EXPECT_TRUE(state.LastSaveTimestampApply);
    EXPECT_EQ(state.StatisticState.RewardedAdsCounter, std::numeric_limits<int>::max());
    EXPECT_EQ(state.StatisticState.InterstitialAdsCounter, 3);
    EXPECT_EQ(state.StatisticState.FirstLaunchTimestamp, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(state.InventoryState.ItemsByIds.at("coin"), 2);
    EXPECT_TRUE(state.TopUpShopItemStates.IsEmpty());
    EXPECT_TRUE(ObjectIn(state).States().empty());

    const std::string grid = R"({"$type":"Core.ObjectPlacements.Grids.GridState, GameModule","CellToObjectIdMap":)";
    EXPECT_EQ(RecordsAfterReading(grid + R"({"3,-1":"a","3,-1,0":"b","a,1":"c","9999999999,1":"d","5":"e",)"
                                         R"("0,0":null,"1,1":7,"3,-1":"f"},"ObjectIdToCellsMap":{"o":null}})"),
              grid + R"({"3,-1":"f","0,0":"","1,1":"7"},"ObjectIdToCellsMap":{"o":[]},"OccupiedEdges":{}})");
}

TEST(SaveFormat, RefusesWhatItWouldHaveToGuess) {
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

TEST(SaveStates, WhatAnEntityPointsToOutlivesItsRemoval) {
    SaveStates<EntityState> states;
    const std::shared_ptr<EntityState> held = states.ShareState("plant");
    GrowingState& growing = held->GetOrCreateState<GrowingState>();
    for (int other = 0; other < 1000; ++other) states.GetOrCreateState(std::to_string(other));
    EXPECT_EQ(states.TryGetState("plant")->TryGetState<GrowingState>(), &growing);
    EXPECT_THROW(states.AddState("plant", held), std::invalid_argument);

    held->TryRemoveState<GrowingState>();
    states.ClearById("plant");
    growing.Finished = true;
    EXPECT_EQ(states.TryGetState("plant"), nullptr);
    EXPECT_FALSE(held->HasState<GrowingState>());
    EXPECT_FALSE(held->GetOrCreateState<GrowingState>().Finished);
}

} // namespace
} // namespace Furrow

#include <gmock/gmock.h>

#include "Common/Ecs/EntityRecords.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameState.h"
#include "Core/Damages/Health.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

using FarmingTest = FarmTest;

TEST_F(FarmingTest, ANewFarmIsSetUpOnlyOnce) {
    Game.Start();
    for (const char* bed : {"Bed1", "Bed2", "Bed3"}) EXPECT_TRUE(PlantOn(bed).Has<EndGrowingTag>()) << bed;
    EXPECT_FALSE(PlantOn("Bed4").IsValid());
    EXPECT_FALSE(IsFreeForPlanting(EntityOf("Bed6")));

    Hit(PlantOn("Bed1"), 1000);
    Game.Restart();
    EXPECT_TRUE(IsFreeForPlanting(EntityOf("Bed1")));
    EXPECT_TRUE(PlantOn("Bed2").IsValid());
    EXPECT_EQ(WeedsOn("Bed6"), 3);
}

TEST_F(FarmingTest, APlantGrowsThroughItsStagesAndTellsHowFarItIs) {
    Game.Start();
    Player.WalkTo("Bed4");
    Sow("Bed4", "carrot_seed");
    Play(R"(wait 1
            expect-visible Bed4/Soil/carrot/View/Stage1
            within 10 expect-text "50% grown"
            expect-visible Bed4/Soil/carrot/View/Stage2
            expect-hidden Bed4/Soil/carrot/View/Stage1
            hold Interact 2
            expect-item carrot = 0
            restart 0
            look-at Bed4
            within 9 expect-text "Harvest Carrot"
            expect-visible Bed4/Soil/carrot/View/Stage4)");
}

TEST_F(FarmingTest, TheYieldFollowsTheDamageAndARestartGivesNothingTwice) {
    Game.Start();
    Player.WalkTo("Bed4");
    const float quarter = Sow("Bed4", "tomato_seed").Get<Health>().MaxHp / 4;
    std::vector<double> counts;
    for (int hit = 0; hit < 4; ++hit) {
        Hit(PlantOn("Bed4"), quarter);
        Game.Wait(3);
        counts.push_back(Count("tomato"));
        Game.Restart();
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 5));
    EXPECT_FALSE(PlantOn("Bed4").IsValid());
}

TEST_F(FarmingTest, ABedTakesThePickedSeedWhileItLastsAndElseTheDearest) {
    Game.Start();
    auto& seeds = Resolve<PlantingGardenBedService>();
    const auto give = [this](const std::string& id, double count) {
        const auto* seed = dynamic_cast<const PlantConfig*>(Resolve<AssetProvider>().ItemConfigs().at(id));
        Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest({seed, count});
        return seed;
    };
    const PlantConfig* cabbage = give("cabbage_seed", 1);
    const PlantConfig* tomato = give("tomato_seed", 1);
    give("pumpkin_seed", 1);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::GardenBed), tomato);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::FlowerBed), nullptr);

    seeds.SelectPlant(*cabbage, GardenBedType::GardenBed);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::GardenBed), cabbage);
    give("cabbage_seed", -1);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::GardenBed), tomato);
    give("cabbage_seed", 1);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::GardenBed), tomato);
}

TEST_F(FarmingTest, ABedWhosePlantIsMissingFromTheSaveIsFreed) {
    Game.Start();
    auto& saved = Resolve<MapInfoProvider>().MapState().EntityStates;
    saved.ClearById(PlantOn("Bed1").Get<GuidHolder>().Id);
    saved.GetOrCreateState(PlantOn("Bed2").Get<GuidHolder>().Id).GetOrCreateState<PrefabState>().PrefabId = "turnip";
    Game.Restart();

    EXPECT_TRUE(IsFreeForPlanting(EntityOf("Bed1")) && IsFreeForPlanting(EntityOf("Bed2")));
    EXPECT_TRUE(PlantOn("Bed3").IsValid());
    EXPECT_EQ(Logged.Warnings.size(), 2u);
}

class ShortLivedBushTest : public FarmTest {
protected:
    ShortLivedBushTest() : FarmTest(Content()) {}

    static const Resources& Content() {
        static const auto content = ContentWith("Settings/WildBlueberryBush", "1000000", "2");
        return *content;
    }
};

TEST_F(ShortLivedBushTest, BearsItsCropsAndIsThenClearedForGood) {
    Game.Start();
    const Vec2Int cell = EntityOf("Bush1").Get<GridObject>().State->Cells->front();
    Play(R"(walk-to Bush1
            within 60 expect-text "Harvest Blueberries"
            expect-visible Bush1/View/Productive
            hold Interact 3
            within 5 expect-item blueberry = 4
            expect-hidden Bush1/View/Unpicked/Fruit
            restart 60
            close-popups
            expect-visible Bush1/View/Exhausted
            look-at Bush1
            hold Interact 3
            within 5 expect-item blueberry = 8
            restart 60
            close-popups
            expect-hidden Bush1/View/Unpicked/Fruit
            look-at Bush1
            within 2 expect-text "Clear Blueberries"
            hold Interact 3
            expect-hidden Bush1
            restart 0
            expect-hidden Bush1)");
    EXPECT_TRUE(EntityOf("GardenGrid").Get<Grid>().IsCellAvailable(cell));
}

} // namespace
} // namespace Furrow

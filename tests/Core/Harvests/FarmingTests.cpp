/*
 * Drives planting, growth, damage, harvest and saving of beds and bushes in a running farm. Tests
 * act through scripts or by changing components and saved state directly, then let frames pass so
 * that the systems respond. Many restart the game in between, which shows what the save keeps and
 * how broken records are repaired. Entities are looked up by name again after a restart. Two
 * further fixtures cover a wild bush with few crops and a bush bought in the shop.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameState.h"
#include "Core/Damages/Health.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/Interactions/ResourceDummies.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/BuildingTest.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

using FarmingTest = FarmTest;

TEST_F(FarmingTest, ANewFarmIsSetUpOnlyOnce) {
    Game.Start();
    for (const char* bed : {"Bed1", "Bed2", "Bed3"}) EXPECT_TRUE(PlantOn(bed).Has<EndGrowingTag>()) << bed;
    EXPECT_FALSE(PlantOn("Bed4").IsValid());
    EXPECT_FALSE(IsFreeForPlanting(EntityOf("Bed6")));

    // Harvesting Bed1 before the restart tells the two cases apart: a second set-up would plant it
    // again.
    Hit(PlantOn("Bed1"), 1000);
    Game.Restart();
    EXPECT_TRUE(IsFreeForPlanting(EntityOf("Bed1")));
    EXPECT_TRUE(PlantOn("Bed2").IsValid());
    EXPECT_EQ(WeedsOn("Bed6"), 3);
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

TEST_F(FarmingTest, APlantGrowsThroughItsStagesAndTellsHowFarItIs) {
    Game.Start();
    Player.WalkTo("Bed4");
    Sow("Bed4", "carrot_seed");
    // Holding Interact on the half-grown plant must yield no carrot. The restart passes no time,
    // so the plant has to ripen from the growth it had saved rather than begin again.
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

TEST_F(FarmingTest, TheGrowthShownIsCutDownToAWholePercent) {
    Game.Start();
    Player.WalkTo("Bed4");
    const auto& growing = Sow("Bed4", "carrot_seed").Get<GrowingObject>();
    // This is 99.55 percent, which rounding would show as 100. The short wait adds a little
    // growth, and the share leaves room for it below the whole.
    growing.State->CurrentGrowingTime = 0.9955f * growing.GrowthTime;
    Game.Wait(0.05);
    EXPECT_TRUE(Playtest::SeesText("99% grown"));
}

TEST_F(FarmingTest, APuffMarksEachNewStageButTheFirstAndTheLast) {
    Game.Start();
    const PackedEntity plant = Sow("Bed4", "carrot_seed");
    std::vector<bool> puffs;
    // The shares 0.4 and 0.7 each enter a new stage, 0.5 stays in the stage of 0.4, and 1.0 enters
    // the last one.
    for (const float share : {0.0f, 0.4f, 0.5f, 0.7f, 1.0f}) {
        plant.Get<GrowingObject>().State->CurrentGrowingTime = share * plant.Get<GrowingObject>().GrowthTime;
        Game.Wait(0.1);
        puffs.push_back(Playtest::IsVisible("growth"));
        // Lets a puff fade out, or the next round would still see it.
        Game.Wait(1.6);
    }
    EXPECT_THAT(puffs, testing::ElementsAre(false, true, false, true, false));
}

TEST_F(FarmingTest, EachHitOfThePlayersThatYieldsGivesExperienceAndAnothersGoesStraightToThem) {
    Game.Start();
    const PackedEntity plant = Sow("Bed4", "tomato_seed");
    const float whole = plant.Get<Health>().MaxHp;
    const int exp = plant.Get<Plant>().Config->HarvestExp;
    // An eighth of the health is too little for a tomato. The second eighth completes a quarter
    // and yields the first, and the next quarter yields another, so two of the three hits give
    // experience.
    Hit(plant, whole / 8);
    EXPECT_EQ(Count("exp"), 0);
    Hit(plant, whole / 8);
    Hit(plant, whole / 4);
    EXPECT_EQ(Count("exp"), 2 * exp);

    ItemCounts basket;
    const PackedEntity farmhand = EcsFactory::AddNewEntity(plant.World(), ResourceReceiver{Node::Create("Farmhand")});
    GameInventoryFactory::RegisterGameInventory(farmhand, basket);
    // The first two quarters already gave 2 of the 5 tomatoes, so even this huge damage leaves 3
    // for the farmhand. They land in the basket, and the player's experience stays as it was.
    EcsFactory::AddNew(plant.World(), DamageRequest{farmhand, plant, 100 * whole});
    Game.Wait(3);
    EXPECT_EQ(basket["tomato"], 3);
    EXPECT_EQ(farmhand.Get<GameInventory>().GetMaxItemsCount("tomato"), 3);
    EXPECT_EQ(Count("exp"), 2 * exp);
}

TEST_F(FarmingTest, WithoutSeedsAFreeBedSaysSoButAWeedyOneDoesNot) {
    Game.Start();
    auto& inventory = Resolve<CharacterGameInventoryService>();
    // Takes the carrot seeds away, so that the bed has nothing to offer for planting.
    inventory.WithdrawTemporaryInventoryRequest(ItemData{Resolve<AssetProvider>().ItemConfigs().at("carrot_seed"), 2});
    Play("walk-to Bed4\nwithin 1 expect-text \"No seeds\"");
    // A weed makes the bed unfit for planting, and the hint about seeds must then disappear.
    Resolve<WeedsFactory>().GrowOn(EntityOf("Bed4"));
    Play("within 2 expect-no-text \"No seeds\"");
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
    // A full crop is 5, of which the damage so far gives the whole part: 1.25, 2.5, 3.75 and 5
    // become 1, 2, 3 and 5. The counts are running totals, so anything given again after a restart
    // would raise them.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 5));
    EXPECT_FALSE(PlantOn("Bed4").IsValid());
}

TEST_F(FarmingTest, DamageBelowNothingHealsUpToFullHealthAndTheCropIsStillGivenOnce) {
    Game.Start();
    Player.WalkTo("Bed1");
    const PackedEntity plant = PlantOn("Bed1");
    const float full = plant.Get<Health>().MaxHp;
    Hit(plant, full / 2);
    // Half the health is left, and adding a full measure would make one and a half, so the result
    // has to be capped at 1.
    Hit(plant, -full);
    EXPECT_EQ(plant.Get<Health>().GetCurrentHealthPercent(), 1);
    // The healed plant takes full damage, yet the half of the crop that was already given is not
    // given again. The total stays at 3 carrots.
    Hit(plant, full);
    Game.Wait(3);
    EXPECT_EQ(Count("carrot"), 3);
}

TEST_F(FarmingTest, ABedTakesThePickedSeedWhileItLastsAndElseTheDearest) {
    Game.Start();
    auto& seeds = Resolve<PlantingGardenBedService>();
    const auto give = [this](const std::string& id, double count) {
        const auto* seed = dynamic_cast<const PlantConfig*>(Resolve<AssetProvider>().ItemConfigs().at(id));
        // A negative count takes seeds back. The returned pointer is the config itself, so the
        // expectations below compare identity.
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
    // Running out ended the pick for good: getting a cabbage seed again does not bring it back,
    // and the dearest seed is still offered.
    give("cabbage_seed", 1);
    EXPECT_EQ(seeds.GetPlantConfig(GardenBedType::GardenBed), tomato);
}

TEST_F(FarmingTest, ABedWhosePlantIsMissingFromTheSaveIsFreed) {
    Game.Start();
    auto& saved = Resolve<MapInfoProvider>().MapState().EntityStates;
    // Two kinds of damage are made: Bed1's plant loses its whole record, while Bed2's keeps one
    // that names an unusable prefab. Each costs one warning, hence the 2 below.
    saved.ClearById(PlantOn("Bed1").Get<GuidHolder>().Id);
    saved.GetOrCreateState(PlantOn("Bed2").Get<GuidHolder>().Id).GetOrCreateState<PrefabState>().PrefabId = "turnip";
    Game.Restart();

    EXPECT_TRUE(IsFreeForPlanting(EntityOf("Bed1")) && IsFreeForPlanting(EntityOf("Bed2")));
    EXPECT_TRUE(PlantOn("Bed3").IsValid());
    EXPECT_EQ(Logged.Warnings.size(), 2u);
}

TEST_F(FarmingTest, APlantSavedAsDeadIsGoneAndOneWithImpossibleHealthIsWhole) {
    Game.Start();
    PlantOn("Bed1").Get<Health>().Die();
    // Health below zero without a death is no valid state, so loading restores it to full. Bed1's
    // plant really died and stays gone.
    PlantOn("Bed2").Get<Health>().SetCurrentHp(-5);
    Game.Restart();

    EXPECT_TRUE(IsFreeForPlanting(EntityOf("Bed1")));
    EXPECT_EQ(PlantOn("Bed2").Get<Health>().GetCurrentHealthPercent(), 1);
}

TEST_F(FarmingTest, ABushBeginsItsNextWholeCropInTheFrameThatItIsPickedBare) {
    Game.Start();
    Player.WalkTo("Bush1");
    const PackedEntity bush = EntityOf("Bush1");
    for (int crop = 1; crop <= 2; ++crop) {
        bush.Get<GrowingObject>().State->CurrentGrowingTime = bush.Get<GrowingObject>().GrowthTime;
        // One frame lets the game notice that the crop is ripe before the hit lands.
        Game.Frame();
        Hit(bush, 1000);
        // Checked with no further frame after the hit, so the bush may not spend even one frame as
        // dead or idle.
        EXPECT_TRUE(bush.Has<GrowingTag>() && !IsDead(bush));
        Game.Wait(0.1);
        EXPECT_FALSE(Playtest::IsVisible("growth")) << "A crop that starts again is no new stage";
        Game.Wait(2.9);
        EXPECT_EQ(Count("blueberry"), crop * bush.Get<Bush>().Config->HarvestProducts[0].Count);
    }
}

class ShortLivedBushTest : public FarmTest {
protected:
    // Replaces 1000000 with 2 in the wild bush's settings, so the bush is spent after two crops
    // and the test can reach its end.
    ShortLivedBushTest() : FarmTest(SharedContentWith("Settings/WildBlueberryBush", "1000000", "2")) {}
};

TEST_F(ShortLivedBushTest, BearsItsCropsAndIsThenClearedForGood) {
    Game.Start();
    // Read now, because the bush and its record of cells are gone by the time the grid is checked.
    const Vec2Int cell = EntityOf("Bush1").Get<GridObject>().State->Cells->front();
    // Each crop adds 4 berries, so the counts are 4 and then 8. A restart of 60 seconds ripens the
    // second crop, but the same time after it brings no fruit, only the offer to clear. The final
    // restart shows that the clearing was saved.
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

using BoughtBushTest = BuildingTest;

TEST_F(BoughtBushTest, BearsEveryCropAndOnceClearedIsOnSaleAgain) {
    // At the last level no window comes between the player and the bush.
    Give("level", 100);
    Saved().InventoryState.ShowNewLevelCount = 100;
    Give("coin", 10000);
    const BushConfig& config = *Build("raspberry_bush", 3, -3).Get<Bush>().Config;
    Player.WalkTo("raspberry_bush");
    for (int crop = 1; crop <= config.GrowthCycles; ++crop) {
        Play("within 1 expect-text \"% grown\"\nrestart 3600\nlook-at raspberry_bush\nhold Interact 2\nwait 3");
        // Stops at the first wrong count, since later totals build on it.
        ASSERT_EQ(Count("raspberry"), crop * config.HarvestProducts[0].Count);
    }
    EXPECT_EQ(ShopItem("raspberry_bush").BoughtCount(), 1);

    // After its last crop the bush still counts as bought; clearing it is what lowers the count to
    // 0. Building on the same cells then works only if they were freed too.
    Play("hold Interact 3\nexpect-hidden raspberry_bush\nrestart 0\nexpect-hidden raspberry_bush");
    EXPECT_EQ(ShopItem("raspberry_bush").BoughtCount(), 0);
    EXPECT_TRUE(Build("raspberry_bush", 3, -3).IsValid());
}

} // namespace
} // namespace Furrow

/*
 * Tests how weeds spread between beds: the chance for one bed, the spots weeds occupy, and the
 * clock that runs checks in play and over time away. Expected values come from the loaded
 * settings, so they follow the content of each fixture. Random spreading is checked by statistics,
 * and a variant with certain growth makes the timing exact.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EntityRecords.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameState.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/Weeds/WeedSpreadingUtilsService.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/ObjectPlacements/Grids/GridDirections.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

class WeedTest : public FarmTest {
protected:
    using FarmTest::FarmTest;

    const WeedSpreadingSettings& Settings() const {
        return Game.Content().Load<HarvestSettings>("Settings/HarvestSettings")->WeedSpreadingSettings;
    }
    // The bed must have a weed, since the front of an empty list is not valid.
    void PullWeed(std::string_view bed) { Hit(EntityOf(bed).Get<WeedsHolder>().WeedEntities.front(), 1000); }
};

TEST_F(WeedTest, ABedsChanceComesFromItsWorstOpenSide) {
    Game.Start();
    const auto chanceOf = [this](std::string_view name) {
        const PackedEntity bed = EntityOf(name);
        return Resolve<WeedSpreadingUtilsService>().GetProbability(*bed.Get<GridObject>().State,
                                                                   bed.Get<GridReference>());
    };
    EXPECT_EQ(chanceOf("Bed5"), Settings().NearMaxWeedsProbability);
    // Bed6 starts with all three spots taken, and pulling one leaves it weedy but not full. Bed5's
    // chance drops to the lower step.
    PullWeed("Bed6");
    EXPECT_EQ(chanceOf("Bed5"), Settings().NearAnyWeedsProbability);
    EXPECT_EQ(chanceOf("Bed4"), Settings().NearEmptyCellProbability);
    // Turns the empty cells beside Bed4 into holes, which no longer count as open ground.
    for (const Vec2Int& emptyCell : {Vec2Int(7, 4), Vec2Int(6, 3)}) {
        EntityOf("GardenGrid").Get<Grid>().Zone->ToggleHole(emptyCell);
    }
    EXPECT_EQ(chanceOf("Bed4"), Settings().DefaultProbability);

    // With an occupied edge on all sides, the weeds left in Bed6 no longer reach Bed5.
    for (const GridDirection side : GridDirections::GridDirectionArray) {
        const GridEdge edge =
            GridNeighborhood::GetEdgeData(EntityOf("Bed5").Get<GridObject>().State->Cells->front(), side);
        EntityOf("GardenGrid").Get<Grid>().State->OccupyEdge("fence", edge.Cell, edge.Type);
    }
    EXPECT_EQ(chanceOf("Bed5"), Settings().DefaultProbability);
}

TEST_F(WeedTest, AWeedNeedsAFreeSpotAndOneMissingFromTheSaveIsDropped) {
    Game.Start();
    EXPECT_FALSE(Resolve<WeedsFactory>().GrowOn(EntityOf("Bed6")));
    const PackedEntity lost = EntityOf("Bed6").Get<WeedsHolder>().WeedEntities.front();
    Resolve<MapInfoProvider>().MapState().EntityStates.ClearById(lost.Get<GuidHolder>().Id);
    Game.Restart();

    EXPECT_EQ(WeedsOn("Bed6"), 2);
    EXPECT_EQ(Logged.Warnings.size(), 1u);
    EXPECT_TRUE(Resolve<WeedsFactory>().GrowOn(EntityOf("Bed6")));

    // A pulled weed gives up its spot in the save too, and the others keep theirs.
    PullWeed("Bed6");
    EXPECT_TRUE(Resolve<WeedsFactory>().GrowOn(EntityOf("Bed6")));
    Game.Restart();
    // One child on each spot shows that the new weed took the free one and did not double up after
    // loading.
    for (const Node* spot : EntityOf("Bed6").Get<WeedsHolder>().Dummies) EXPECT_EQ(spot->ChildCount(), 1);
}

TEST_F(WeedTest, OneRollForManyChecksHasTheChanceOfThemAll) {
    Game.Start();
    constexpr int Rounds = 200;
    constexpr int Checks = 10;
    int weeds = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Every round starts from clean beds, so weeds from earlier rolls neither raise the
        // chances nor get counted again.
        for (const char* bed : {"Bed1", "Bed2", "Bed3", "Bed4", "Bed5", "Bed6"}) {
            while (WeedsOn(bed) > 0) PullWeed(bed);
        }
        Resolve<WeedSpreadingUtilsService>().Roll(Checks);
        // Its only neighbouring bed rolls later, and it has empty cells beside it.
        weeds += WeedsOn("Bed4");
    }
    // The chance of at least one success in 10 checks is 1 - (1 - p)^10. If p were 0.01, that
    // would be about 0.096, or 19 weeds in 200 rounds. The tolerance allows for the randomness.
    EXPECT_NEAR(weeds, Rounds * (1 - std::pow(1 - Settings().NearEmptyCellProbability, Checks)), 30);
}

/// Every bed gets a weed at every check.
class RampantWeedTest : public WeedTest {
protected:
    // Only the leading digit changes, so whatever decimals follow, the chance is at least 1.
    RampantWeedTest()
        : WeedTest(SharedContentWith("Settings/HarvestSettings", "\"DefaultProbability\": 0.",
                                     "\"DefaultProbability\": 1.")) {}
};

TEST_F(RampantWeedTest, TheClockWaitsAtTheStartAndAfterACompleteWeeding) {
    // Looks one second before the due time and one second after it. It therefore ends a second
    // into the next wait, which is why a following call asks for one second less.
    const auto expectWeedAfter = [this](double seconds) {
        const int before = WeedsOn("Bed4");
        Game.Wait(seconds - 1);
        EXPECT_EQ(WeedsOn("Bed4"), before);
        Game.Wait(2);
        EXPECT_EQ(WeedsOn("Bed4"), before + 1);
    };
    Game.Start();
    // The time away is shorter than a check interval and still counts towards the initial delay,
    // so only the rest is waited for.
    Game.Restart(Settings().CheckInterval - 10);
    expectWeedAfter(Settings().InitialDelay - (Settings().CheckInterval - 10));
    expectWeedAfter(Settings().CheckInterval - 1);

    for (const char* bed : {"Bed1", "Bed2", "Bed3", "Bed4", "Bed5", "Bed6"}) {
        while (WeedsOn(bed) > 0) PullWeed(bed);
    }
    expectWeedAfter(Settings().AfterCompleteWeedingDelay);
}

TEST_F(RampantWeedTest, AnyTimeAwayGivesAtMostAWeedABatch) {
    Game.Start();
    Game.Restart(Settings().CheckInterval + 1);
    EXPECT_EQ(WeedsOn("Bed4"), 1);

    PullWeed("Bed4");
    std::optional<std::int64_t>& clock = Resolve<MapInfoProvider>().MapState().WeedSpreadingInitialDelayStartTime;
    // Or the check that is due at the start would add one more.
    clock.reset();
    // A hundred years is about 3.15 billion seconds, yet the simulation stops at its limit of
    // batches, with one weed for each.
    Game.Restart(100 * 365 * 24 * 3600.0);
    EXPECT_EQ(WeedsOn("Bed4"), Settings().MaxSimulationBatches);
}

// Loading must fail with a message that names the setting, so the test looks for that name in it.
TEST(WeedContentTest, AnOfflineBatchBelowOneIsAnError) {
    EXPECT_THAT(
        [] {
            ContentWith("Settings/HarvestSettings", R"("OfflineSimulationBatchSize": 20)",
                        R"("OfflineSimulationBatchSize": 0)");
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("OfflineSimulationBatchSize")));
}

} // namespace
} // namespace Furrow

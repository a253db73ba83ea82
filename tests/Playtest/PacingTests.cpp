/*
 * Plays whole games with a scripted farmer and judges the economy by the diary it leaves. The
 * suite runs one long game per sitting, fills a shared diary, then checks that diary for pace, for
 * how soon unlocked things are tried and for something to spend coins on. The recovery test strips
 * a farm of plants, stock and money, fills its beds with weeds, and expects the same farmer to sow
 * them all again. The farmer must finish playing before the diary is read, since the checks do
 * nothing but look at what it recorded.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Support/EconomyTest.h"
#include "playtest/Bot/Farmer.h"

namespace Furrow {
namespace {

using Playtest::Activity;
using Playtest::Diary;
using Playtest::Farmer;
using Playtest::Survey;

// The sanitizers make a frame ten times dearer. The levels up to this one hold every kind of chore.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FURROW_PACING_LAST_LEVEL 5
#endif
#endif
#ifndef FURROW_PACING_LAST_LEVEL
// The test takes the smaller of this number and the farm's own last level. With the cap of 5, the
// pace to level 5 is still checked and the one to level 10 is skipped.
#define FURROW_PACING_LAST_LEVEL 1000
#endif

/// The minutes that steady play is meant to take to a level, and by how much it may miss them.
const std::map<int, double> IntendedMinutes{{5, 20}, {10, 120}};
// A factor, used both ways: 20 minutes to level 5 passes between about 13.3 and 30, and 120
// minutes to level 10 passes between 80 and 180.
constexpr double PaceTolerance = 1.5;

struct Sitting {
    const char* Name;
    std::uint64_t Seed;
    float Slowness;
    Vec2Int Screen;
};

void PrintTo(const Sitting& sitting, std::ostream* output) { *output << sitting.Name; }

class PacingTest : public GameTest, public testing::WithParamInterface<Sitting> {
protected:
    void ExpectThePace(int lastLevel) {
        for (const auto& [level, minutes] : IntendedMinutes) {
            if (level > lastLevel) continue;
            EXPECT_GT(Days.MinutesTo(level), minutes / PaceTolerance) << "to level " << level;
            EXPECT_LT(Days.MinutesTo(level), minutes * PaceTolerance) << "to level " << level;
        }
        // The share must also be above zero: a farm where weeds never cost any time would
        // otherwise pass.
        EXPECT_THAT(Days.Total().ShareOf(Activity::Weeds), testing::AllOf(testing::Gt(0), testing::Lt(0.08)));
        EXPECT_LT(Days.Total().ShareOf(Activity::Waiting), 0.25);
    }

    /// What a level unlocks is within reach before the next level but one.
    void ExpectEverythingTriedInTime(const Survey& farm, int lastLevel) {
        const auto expectTried = [&](const std::string& id, int unlockLevel, int triedAt) {
            // Things unlocked too near the end are skipped, as play stops before their time is up.
            // With a last level of 5, an unlock at 3 must be tried at 3 or 4, and an unlock at 4
            // is not checked.
            if (unlockLevel + 2 > lastLevel) return;
            EXPECT_THAT(triedAt, testing::AllOf(testing::Ge(unlockLevel), testing::Le(unlockLevel + 1))) << id;
        };
        for (const PlantConfig* seed : farm.Seeds()) {
            const std::string& crop = Survey::ProductOf(seed->HarvestProducts).Id();
            expectTried(crop, seed->UnlockLevel(), Days.FirstHarvests[crop]);
        }
        for (const IBuildingShopItemConfig* item : farm.Buildings()) {
            expectTried(item->Id(), item->Offers().front().UnlockLevel, Days.FirstBuiltAt(item->Id()));
        }
    }

    void ExpectAGoalAtEveryLevel(int lastLevel) {
        // The last level is left out because play ends on reaching it, so it has no full stretch
        // of building and spending to judge.
        for (int level = 2; level < lastLevel; ++level) {
            EXPECT_FALSE(Days.At(level).Built.empty()) << "nothing to build at level " << level;
            // Ending a level with less than was earned in it means that some coins were spent
            // there, whatever was carried over from before.
            EXPECT_LT(Days.At(level).CoinsAtEnd, Days.At(level).CoinsEarned) << "coins pile up at level " << level;
        }
    }

    Diary Days;
};

TEST_P(PacingTest, ASteadyPlayerGoesFromANewGameToTheLastLevel) {
    Game.Start({.Seed = GetParam().Seed, .Size = GetParam().Screen});
    const Survey farm(Game);
    const int lastLevel = std::min(farm.LastLevel(), FURROW_PACING_LAST_LEVEL);
    Farmer(Game, Days, GetParam().Slowness).PlayToLevel(lastLevel);
    std::cout << Days.Report();

    EXPECT_TRUE(farm.Saved().TutorialState.WasFirstBuySeedsCompleted);
    EXPECT_THAT(Days.Stumbles, testing::IsEmpty());
    ExpectThePace(lastLevel);
    ExpectEverythingTriedInTime(farm, lastLevel);
    ExpectAGoalAtEveryLevel(lastLevel);
}

// Pace, seed and screen shape change together, so a failure in one sitting may come from any of
// the three. The name printed by PrintTo becomes the test's suffix, so it has to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Slow, PacingTest,
                         testing::Values(Sitting{"Brisk", 1, 0.6f, {1280, 720}}, Sitting{"Steady", 2, 1, {844, 390}},
                                         Sitting{"Leisurely", 3, 1.8f, {390, 844}}),
                         testing::PrintToStringParamName());

class RecoveryTest : public EconomyTest {};

TEST_F(RecoveryTest, APlayerWithNothingButWeedsFarmsAgain) {
    const Survey farm(Game);
    Diary diary;
    Farmer(Game, diary).PlayToLevel(2);
    for (const PackedEntity bed : farm.Beds()) {
        if (const PackedEntity plant = Survey::PlantOn(bed); plant.IsValid()) plant.GetOrCreate<Destroy>();
        // The loop body is empty on purpose: GrowOn does the work, and its false result ends the
        // loop. The plant is marked for destruction first, so that the bed is left to the weeds.
        while (Resolve<WeedsFactory>().GrowOn(bed)) {
        }
    }
    Play("wait 30\nwalk-to Stand1/CashBox\nhold Interact 0.3\nwait 5");
    for (const auto& [id, count] : ItemCounts(Saved().InventoryState.ItemsByIds)) {
        // Level and experience stay, so the player is poor but keeps the progress made.
        if (id == "level" || id == "exp") continue;
        Inventory().WithdrawSaveInventoryRequest(Item(id, count));
        Inventory().WithdrawTemporaryInventoryRequest(Item(id, count));
    }
    Game.Restart();
    ASSERT_EQ(farm.Coins() + Survey::CashIn(EntityOf("Stand1")) + Survey::GoodsOn(EntityOf("Stand1")), 0);
    ASSERT_TRUE(EntityOf("Bed1").Get<WeedsHolder>().IsFull());

    const auto isEveryBedSown = [&] {
        const auto beds = farm.Beds();
        return std::all_of(beds.begin(), beds.end(), [](PackedEntity bed) { return Survey::PlantOn(bed).IsValid(); });
    };
    // A fresh diary, so that stumbles from the play up to level 2 do not count against the
    // recovery.
    diary = {};
    EXPECT_TRUE(Farmer(Game, diary).PlayUntil(isEveryBedSown, 10)) << diary.Report();
    EXPECT_THAT(diary.Stumbles, testing::IsEmpty());
    std::cout << diary.Report();
}

} // namespace
} // namespace Furrow

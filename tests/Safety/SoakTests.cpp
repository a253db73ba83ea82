/*
 * Farms six beds for eight hours by TimeManager's clock and checks that entities, nodes and heap
 * memory do not creep up. A round buys seeds, plants, opens and cancels a placement, harvests and
 * sells, and each of these goes through Until, which repeats a step until the game shows the
 * wanted result. After each hour a census is taken with the farm brought to the same bare state,
 * and the later ones are measured against the first.
 */
#include <malloc.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/TimeManager.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Model.h"
#include "Safety/SafetyTest.h"

namespace Furrow::Safety {
namespace {

const std::vector<std::string> SoakBeds{"Bed1", "Bed2", "Bed3", "Bed4", "Bed5", "Bed6"};

/// Farms the starting plot by fingers alone.
class LongSoak : public SafetyTest {
protected:
    struct Census {
        std::int64_t Entities;
        std::int64_t Nodes;
        std::int64_t Kilobytes;
    };

    void FarmOneRound() {
        BuySeeds();
        for (const std::string& bed : SoakBeds) Plant(bed);
        ConsiderBuilding();
        Game.Wait(20);
        for (const std::string& bed : SoakBeds) Clear(bed);
        SellAll();
        Game.Background(1);
        // The draw list is built so that drawing is part of what is measured. All rounds share one
        // list.
        Render::BuildDrawList(_picture);
        // Captured log lines would pile up and look like a leak. Errors are kept, because TearDown
        // reports them.
        Logged.Infos = {};
    }

    /// With the beds and the stand empty, so that one can be compared with another.
    Census TakeCensus() {
        const auto isWeedy = [](const std::string& bed) { return WeedsOn(bed) > 0; };
        // New weeds can come up on one bed while another is being cleared, so this repeats until
        // no bed has any after the wait.
        do {
            for (const std::string& bed : SoakBeds) Clear(bed);
            Game.Wait(10);
        } while (std::any_of(SoakBeds.begin(), SoakBeds.end(), isWeedy));
        const Json state = Json::Parse(Playtest::DescribeState(Game));
        // The sum is the bytes in use on the heap plus those in blocks mapped on their own. Freed
        // memory that the allocator keeps is not in it.
        const auto heap = mallinfo2();
        return {state.Find("entities")->AsInteger(), state.Find("nodes")->AsInteger(),
                static_cast<std::int64_t>(heap.uordblks + heap.hblkhd) / 1024};
    }

    int Harvests = 0;

private:
    /// A level's window may open at any step, and then the step is taken again.
    void Until(const std::string& goal, const std::function<bool()>& isDone, const std::function<void()>& step) {
        // The goal is checked before each step, so one that is already met costs nothing. A
        // Playtest::Failure is remembered and the step tried again, while other exceptions pass
        // through. After 40 steps in vain the last trouble is thrown with the game's state.
        std::string trouble;
        for (int tries = 0; !isDone(); ++tries) {
            if (tries == 40)
                throw Playtest::Failure(fmt::format("cannot {}: {} {}", goal, trouble, Playtest::DescribeState(Game)));
            try {
                Player.ClosePopups();
                step();
            } catch (const Playtest::Failure& failure) {
                trouble = failure.what();
            }
        }
    }

    void Use(const std::string& name) {
        Player.WalkTo(name);
        Player.Hold("Interact", 0.5);
        Game.Wait(0.8);
    }

    void BuySeeds() {
        // One seed for each of the six beds. Running low on coins also ends the purchase, so a
        // poor farm plays on with fewer.
        const auto hasEnough = [&] { return Count("carrot_seed") >= 6 || Count("coin") < 4; };
        Until("buy seeds", hasEnough, [&] {
            Use("SeedShop");
            while (!hasEnough()) Player.Tap("carrot_seed/BuyOne");
        });
    }

    void Plant(const std::string& bed) {
        // Without seeds the bed stays free, and that counts as done, or a poor round would fail.
        const auto isDone = [&] { return !IsFreeForPlanting(EntityOf(bed)) || Count("carrot_seed") == 0; };
        Until("plant " + bed, isDone, [&] { Use(bed); });
    }

    void Clear(const std::string& bed) {
        // The first weed is looked up anew at each step, so several are pulled one after another.
        Until(
            "weed " + bed, [&] { return WeedsOn(bed) == 0; }, [&] { Use(FirstWeedOn(bed)); });
        if (!PlantOn(bed).IsValid()) return;
        // The result is not checked here: a plant that still grows after this wait shows up as
        // trouble in the harvest below.
        Game.WaitUntil([&] { return !PlantOn(bed).Has<GrowingTag>(); }, 600);
        Until(
            "harvest " + bed, [&] { return !PlantOn(bed).IsValid(); }, [&] { Use(PathOf(PlantOn(bed))); });
        ++Harvests;
    }

    static std::string PathOf(PackedEntity entity) { return EcsFactory::NodeOf(entity)->Path(); }
    static std::string FirstWeedOn(const std::string& bed) {
        // Needs at least one weed, which Clear makes sure of by asking WeedsOn first.
        return PathOf(EntityOf(bed).Get<WeedsHolder>().WeedEntities.front());
    }

    void ConsiderBuilding() {
        bool isDone = false;
        Until(
            "cancel a placement", [&] { return isDone; },
            [&] {
                // If an earlier try failed with the placement open, Cancel is visible and nothing
                // is bought again. With too few coins and no placement, the step does nothing and
                // is done.
                if (Count("coin") >= 2 && !Playtest::IsVisible("Cancel")) Play("tap Build\ntap path/Buy\nwait 0.5");
                if (Playtest::IsVisible("Cancel")) Player.Tap("Cancel");
                isDone = true;
            });
    }

    void SellAll() {
        const auto& stand = EntityOf("Stand1").Get<ProductStand>();
        // The stand has no product chosen and nothing is still in flight.
        const auto isSoldOut = [&] { return !stand.SelectProduct && HasAllLanded(Game); };
        Game.Wait(2);
        Until(
            "sell", [&] { return Count("carrot") + Count("cabbage") + Count("tomato") == 0 && isSoldOut(); },
            [&] {
                Use("Stand1");
                Game.WaitUntil(isSoldOut, 120);
            });
        // Comes after the sale, so that the cash box already holds all of its coins.
        Until(
            "collect", [&] { return stand.State->OutputItemsByIds["coin"] == 0; }, [&] { Use("Stand1/CashBox"); });
    }

    Render::DrawList _picture;
};

TEST_F(LongSoak, EightHoursOfFarmingLeaveEntitiesNodesAndMemoryFlat) {
    constexpr int Hours = 8;
    // Or the first sight of a model, at any hour, would count as growth.
    for (const auto* model : GameContent().LoadAll<Render::Model>("")) model->Mesh();
    Game.Start();
    Saved().TutorialState = {true, true, true, true, true};
    Game.Restart();

    const std::int64_t start = TimeManager::Timestamp();
    std::vector<Census> counts;
    // Hours are measured from the start and not from the last census, so the time by which a round
    // overruns does not add up.
    for (int hour = 1; hour <= Hours; ++hour) {
        while (TimeManager::Timestamp() - start < hour * 3'600'000) FarmOneRound();
        const Census now = counts.emplace_back(TakeCensus());
        std::cout << fmt::format("hour {}: {} harvests, level {}, {} entities, {} nodes, {} KB\n", hour, Harvests,
                                 Count("level") + 1, now.Entities, now.Nodes, now.Kilobytes)
                  << std::flush;
        EXPECT_THAT(FindFaults(Game), testing::IsEmpty());
    }
    EXPECT_GT(Harvests, 60 * Hours);
    // The first hour makes the windows and fills the pools.
    EXPECT_LE(counts.back().Entities, counts.front().Entities);
    EXPECT_LE(counts.back().Nodes, counts.front().Nodes);
    // A leak shows in most hours. A single step is a buffer that has met its largest job, such as a walker's longest
    // way.
    std::vector<std::int64_t> growth;
    for (std::size_t hour = 1; hour < counts.size(); ++hour)
        growth.push_back(counts[hour].Kilobytes - counts[hour - 1].Kilobytes);
    std::sort(growth.begin(), growth.end());
    // Eight censuses give seven differences, and the middle one is the fourth smallest. Three
    // hours may therefore jump without failing this, but the next line limits the growth in total.
    EXPECT_LE(growth[growth.size() / 2], 2);
    EXPECT_LE(counts.back().Kilobytes, counts.front().Kilobytes + 2048);
}

} // namespace
} // namespace Furrow::Safety

/*
 * Plays each deed once while it notes, at the end of every frame, the save and a tally of what the
 * player is worth, then starts the game anew from each of those saves. The tally after such a
 * start must equal the one of the frame that the save came from, so that nothing is given twice or
 * lost. Worth makes the tallies, and LongRestart does the playing through the game and store of
 * its base class. All frames are recorded before the first replay, as a replay replaces both the
 * store and the running game.
 */
#include <map>

#include "Common/FlightItems/FlightItem.h"
#include "Common/Rewards/GiveItems.h"
#include "Core/Damages/Health.h"
#include "Core/Harvests/GrowingObjects/GrowthCycles.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Loot/DroppedItem.h"
#include "Engine/Ecs/Filter.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Safety/SafetyTest.h"

namespace Furrow::Safety {
namespace {

using testing::IsEmpty;

/// All that the player has or is due, in terms that do not change while things ripen, sell or buy levels: products
/// count as the coins that they sell for, and a level as its experience less its rewards.
class Worth {
public:
    explicit Worth(GameRun& run) : _world(run.Resolve<Ecs::World>()), _assets(run.Resolve<AssetProvider>()) {
        for (auto [entity, inventory] : Ecs::Filter<Inc<GameInventory>>(_world)) {
            for (const auto& [id, count] : *inventory.SaveItemsByIds) Add({_assets.FindItemConfig(id), count});
        }
        for (auto [entity, mining] : Ecs::Filter<Inc<MiningObject>>(_world)) AddYieldToCome(entity, mining);
        Totals["plants"] = Ecs::Filter<Inc<Plant>>(_world).Count();
        for (const auto& [id, bought] :
             run.Resolve<GameStateProvider>().State().BuildingShopItemsState.States.States()) {
            Totals["buildings"] += static_cast<double>(bought->ObjectIds.size());
        }
        // Comes last, because it counts the level down to zero and corrects totals that the lines
        // above have filled.
        TakeLevelsBack();
        // Looking up a missing key leaves a zero behind, as does a level that is counted down. Two
        // maps are equal only if their keys match, so zeros have to go.
        std::erase_if(Totals, [](const auto& total) { return total.second == 0; });
    }

    /// Drops are not saved, but those meant for a collector are credited to it when they are dropped.
    void AddDrops() {
        for (auto [entity, drop] : Ecs::Filter<Inc<DroppedItem>, Exc<FlightItem>>(_world)) {
            // A drop with a collector is already in that inventory's saved count, and adding it
            // here would count it twice.
            if (drop.CreditedTo.IsEmpty()) Add(drop.ItemData);
        }
    }

    std::map<std::string, double> Totals;

private:
    void Add(const ItemData& item) {
        const auto* product = dynamic_cast<const ProductConfig*>(item.Config);
        // At a selling price of 2, three carrots add 6 to "coin", just what their sale would
        // bring. A negative count takes away.
        Totals[product ? "coin" : item.Id()] += item.Count * (product ? product->SellingPrice.FirstCount() : 1);
    }

    // Counts a harvest before it happens, so that the total stays the same while products move
    // from the plant to an inventory.
    void AddYieldToCome(Ecs::Entity entity, const MiningObject& mining) {
        const auto* cycles = _world.Find<GrowthCycles>(entity);
        if (cycles && cycles->IsSpent()) return;
        // With a MaxValue of 3 and one completed cycle, 2 harvests are to come. An object without
        // cycles yields once.
        const int harvests = cycles ? cycles->MaxValue - cycles->State->CompletedGrowthCycles : 1;
        for (const ItemData& product : mining.Products) {
            const auto given = mining.GivenItemCountByIds.find(product.Id());
            // Products handed out so far from the present harvest are counted elsewhere by now.
            // With 3 a harvest, 2 harvests to come and 1 given, 5 remain. Once the object has
            // died, the given counts are not subtracted.
            const bool hasGiven = given != mining.GivenItemCountByIds.end() && !_world.Get<Health>(entity).IsDied();
            Add({product.Config, product.Count * harvests - (hasGiven ? given->second : 0)});
        }
    }

    void TakeLevelsBack() {
        // The level is lowered before the lookup, so level 2 asks for the steps that follow 1 and
        // then 0. Each step gives back its experience and takes its rewards off. A reward that is
        // not GiveItems throws std::bad_cast.
        while (Totals["level"] > 0) {
            const LevelData& step =
                *_assets.Settings().LevelsConfig->TryGetNextLevelData(Math::ToInt(--Totals["level"]));
            Totals["exp"] += step.RequireExp;
            for (const auto& reward : step.Rewards) {
                for (const ItemData& item : dynamic_cast<const GiveItems&>(*reward).ItemDatas) {
                    Add({item.Config, -item.Count});
                }
            }
        }
    }

    // Both refer into the run, so a Worth is of no use after a restart, while a copy of Totals is.
    Ecs::World& _world;
    AssetProvider& _assets;
};

struct Deed {
    const char* Name;
    bool OnRichFarm;
    const char* Preparation;
    /// The game is restarted after every frame of this.
    const char* Script;
    /// What it changes the coins of the player's worth by.
    double Coins = 0;

    // GoogleTest names each case by this, so names must be unique and made of letters, digits or
    // underscores.
    friend void PrintTo(const Deed& deed, std::ostream* out) { *out << deed.Name; }
};

// Ends beside the stand, so that the deed's own script can begin with stocking it.
const char* const HarvestNineCarrots =
    "walk-to Bed1\nhold Interact 0.3\nwait 2\nwalk-to Bed2\nhold Interact 0.3\nwait 2\n"
    "walk-to Bed3\nhold Interact 0.3\nwait 3\nwalk-to Stand1";

// Harvests, sales and collections leave Coins at 0, since the tally counts their coins beforehand.
// Planting gains 9 as the yield to come starts to count, and a placement turns 3 coins into a
// building.
const Deed Deeds[] = {
    {"Harvest", false, "walk-to Bed1", "hold Interact 0.3\nwithin 4 expect-item carrot = 3\nwait 1"},
    {"BushHarvest", false, "walk-to Bush1\nwithin 200 expect-text Harvest",
     "hold Interact 3\nwithin 3 expect-text \"% grown\"\nwait 1\nexpect-item blueberry > 0"},
    {"Planting", false, "walk-to Bed4", "hold Interact 0.3\nwithin 3 expect-item carrot_seed = 1\nwait 0.5", 9},
    {"Weeding", false, "walk-to Bed6", "hold Interact 1.2\nwait 0.5"},
    {"StockingSaleAndLevel", false, HarvestNineCarrots, "hold Interact 0.45\nwithin 3 expect-item level = 1\nwait 4"},
    {"Collection", true, "walk-to small_stand/CashBox\nwait 12", "hold Interact 0.5\nwait 2\nexpect-item coin > 20037"},
    {"Placement", true, "tap Build\nwait 1",
     "tap path/Buy\nwait 0.3\nlook-at 3 0 -3\ntap Confirm\nwait 0.2\ntap Cancel\nwait 0.2", -3},
    {"Move", true, "walk-to Bed1", "tap MoveObject\nlook-at 3 0 -1\ntap Confirm\nwait 0.2\nexpect-hidden Confirm"},
};

class LongRestart : public SafetyTest, public testing::WithParamInterface<Deed> {
protected:
    struct Moment {
        std::string Save;
        std::map<std::string, double> Worth;
    };

    std::vector<Moment> RecordEveryFrame(const char* script) {
        std::vector<Moment> moments;
        const Subscription recording = Game.Run().Runtime().On(Phase::EndOfFrame).Connect([&] {
            // Braces evaluate from left to right, so the tally is taken right after the save, in
            // the same frame.
            moments.push_back({Save(), Worth(Game.Run()).Totals});
        });
        Play(script);
        return moments;
    }

    // Drops count here because both calls look at a running game. The frame by frame tallies leave
    // them out, as a restart loses them.
    double CoinsWithDrops() {
        Worth worth(Game.Run());
        worth.AddDrops();
        return worth.Totals["coin"];
    }
};

TEST_P(LongRestart, AtAnyFrameGivesNothingTwiceAndLosesNothingCredited) {
    StartOn(GetParam().OnRichFarm ? RichSave() : "{}");
    Saved().TutorialState = {true, true, true, true, true};
    // The tutorial flags are set in the running game's state, and the restart makes the game begin
    // with them.
    Game.Restart();
    Play(GetParam().Preparation);
    const double coinsBefore = CoinsWithDrops();
    const std::vector<Moment> moments = RecordEveryFrame(GetParam().Script);
    EXPECT_EQ(CoinsWithDrops() - coinsBefore, GetParam().Coins);

    for (const Moment& moment : moments) {
        SCOPED_TRACE(fmt::format("frame {} of {}", &moment - moments.data(), moments.size()));
        StartOn(moment.Save);
        // Every other time, the stands sell out meanwhile.
        if ((&moment - moments.data()) % 2) Game.Restart(600);
        // Compared before the wait below, in which the game runs on. An assertion ends the test at
        // the first bad frame.
        ASSERT_EQ(Worth(Game.Run()).Totals, moment.Worth);
        ASSERT_THAT(FindFaults(Game), IsEmpty());
        // The check at rest has to wait until nothing is in flight any more.
        ASSERT_TRUE(Game.WaitUntil([&] { return HasAllLanded(Game); }, 30));
        ASSERT_THAT(FindFaultsAtRest(Game), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(LongDeeds, LongRestart, testing::ValuesIn(Deeds), testing::PrintToStringParamName());

} // namespace
} // namespace Furrow::Safety

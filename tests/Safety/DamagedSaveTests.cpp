/*
 * Feeds damaged saves to the game and checks that it loads them, keeps what is sound and can still
 * be played. Hand-picked damage is applied to a parsed rich save, written back to text and started
 * on; the long test instead mutates the text at random and keeps the file when a round fails. Two
 * further tests cover the ends of the scale: a text that cannot be read is kept aside, and a game
 * whose content is broken refuses to start and leaves the stored save as it was.
 */
#include <climits>
#include <filesystem>
#include <fstream>

#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Save/SaveReader.h"
#include "Engine/Di/StartUpError.h"
#include "Safety/SafetyTest.h"
#include "safety/JsonMutator.h"

namespace Furrow::Safety {
namespace {

using testing::IsEmpty;

// Only a JsonError counts as unreadable. Any other exception leaves this function and fails the
// test that called it.
bool CanBeRead(const std::string& save) {
    try {
        SaveReader::FromText(save);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

/// Bad input that someone has thought of, or that a search has found.
struct Damage {
    const char* Name;
    // Changes the parsed state in place, so the damage is limited to what the save's types can
    // hold; broken text is left to the other tests.
    std::function<void(GameState&)> Apply;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }
};

constexpr const char* GardenGridId = "332a6bcf-562a-4a28-bfee-c2d3da69cef5";
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

MapState& FarmOf(GameState& state) { return state.MapsState.GetOrCreate(GameRun::FirstScene); }

// Applies the change to each object on the first map that has such a record, and passes over the
// others. The lambda holds its own copy of the change, because the Damage outlives this call.
template <class Record, class Change>
Damage OfEvery(const char* name, Change change) {
    return {name, [change](GameState& state) {
                for (const auto& [id, object] : FarmOf(state).EntityStates.States()) {
                    if (auto* record = object->template TryGetState<Record>()) change(*record);
                }
            }};
}

/// Wherever items are kept.
Damage OfCounts(const char* name, double count) {
    return {name, [count](GameState& state) {
                // Indexing adds the ids that are missing, so the bad count also lands on items the
                // farm never had, such as "gone".
                const auto spoil = [count](ItemCounts& counts) {
                    for (const char* id : {"coin", "gem", "exp", "level", "carrot", "carrot_seed", "gone"})
                        counts[id] = count;
                };
                spoil(state.InventoryState.ItemsByIds);
                // Borrowed for its walk over the stands and applied at once, so its name is never
                // shown and stays empty.
                OfEvery<ProductStandState>("", [&](ProductStandState& stand) {
                    spoil(stand.InputItemsByIds);
                    spoil(stand.OutputItemsByIds);
                }).Apply(state);
            }};
}

Damage OfPlayerPosition(const char* name, Vec3 position) {
    return {name, [position](GameState& state) { FarmOf(state).CharacterSpawnPosition = position; }};
}

const Damage Damages[] = {
    OfCounts("HugeCounts", 1e15),
    OfCounts("InfiniteCounts", INFINITY),
    OfCounts("NegativeCounts", -1e15),
    OfCounts("CountsThatAreNoNumbers", NotANumber),
    OfPlayerPosition("PlayerNowhere", Vec3(NAN)),
    OfPlayerPosition("PlayerUnderTheMap", {0, -5, 0}),
    OfPlayerPosition("PlayerBeyondTheFence", {0, 0, 18}),
    OfEvery<SavePositionAndRotationState>("ObjectsFarAway", [](auto& pose) { pose.Position = Vec3(3e38f); }),
    OfEvery<SavePositionAndRotationState>("ObjectsTurnedNoWay",
                                          [](auto& pose) {
                                              pose.Rotation = {NAN, NAN, 0, 0};
                                          }),
    OfEvery<PrefabState>("MissingTemplates", [](auto& origin) { origin.PrefabId = "gone"; }),
    OfEvery<PrefabState>("EverythingIsAStand", [](auto& origin) { origin.PrefabId = "small_stand"; }),
    OfEvery<GardenBedState>("MissingPlants", [](auto& bed) { bed.ProductId = "gone"; }),
    OfEvery<GardenBedState>("BedsThatGrowTheirGrid", [](auto& bed) { bed.ProductId = GardenGridId; }),
    OfEvery<ProductStandState>("MissingProducts", [](auto& stand) { stand.ProductId = "gone"; }),
    OfEvery<GridState>("GridsOfMissingObjectsAndCells",
                       [](GridState& grid) {
                           // Next to the cell {5, 1} stand a negative one and one at the limits of
                           // int, where adding to or subtracting from a coordinate would overflow.
                           grid.AddGridObject("gone", {{5, 1}, {-1, 900}, {INT_MAX, INT_MIN}});
                           grid.OccupyEdge("gone", INT_MAX);
                       }),
    OfEvery<GridObjectState>("ObjectsOffTheirGrids",
                             [](auto& place) {
                                 place.Cells = {{{INT_MAX, INT_MIN}}};
                             }),
    {"AwayForCenturies", [](GameState& state) { state.LastSaveTimestamp = 1; }},
    {"AGridThatIsAlsoADeadWeed",
     [](GameState& state) {
         // The id is that of the garden's grid, so one object ends up with the records of a grid
         // and of a dead weed together.
         EntityState& grid = FarmOf(state).EntityStates.GetOrCreateState(GardenGridId);
         grid.GetOrCreateState<PrefabState>().PrefabId = "weed_1";
         grid.GetOrCreateState<SavePositionAndRotationState>();
         grid.GetOrCreateState<HealthState>().IsDied = true;
     }},
};

class DamagedSave : public SafetyTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, LoadsAndTheRestOfTheFarmIsWhole) {
    GameState damaged = SaveReader::FromText(RichSave());
    GetParam().Apply(damaged);
    // The damage passes through the writer and the reader like a real save, so values such as NaN
    // have to survive as text too.
    StartOn(SaveWriter::ToText(damaged));

    const GameState saved = SaveReader::FromText(Save());
    for (const auto& [id, object] : FarmOf(damaged).EntityStates.States()) {
        // Objects must outlast the load even when their template or product is gone, or a single
        // bad record would cost the player part of the farm.
        EXPECT_TRUE(saved.MapsState.MapStates.TryGetState(GameRun::FirstScene)->EntityStates.TryGetState(id)) << id;
    }
    for (const char* id : {"carrot", "gone"}) {
        // Compared as text because NaN is unequal to itself: two counts that are both NaN would
        // fail as numbers but match as "nan".
        const auto countIn = [id](const GameState& state) {
            return std::to_string(InventoryOperationsUtils::GetItemCount(state.InventoryState.ItemsByIds, id));
        };
        EXPECT_EQ(countIn(saved), countIn(damaged)) << id;
    }
    // Loading is not enough: the stand, a restart and the bush must still work, and the
    // blueberries must really reach the inventory.
    Play("close-popups\nwalk-to Stand1/CashBox\nhold Interact 1\nwalk-to Stand1\nhold Interact 1\nclose-popups\n"
         "restart 200\nclose-popups\nwalk-to Bush1\nhold Interact 3\nwithin 3 expect-item blueberry > 25");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave, testing::ValuesIn(Damages), testing::PrintToStringParamName());

TEST_F(SafetyTest, ASaveNestedAMillionDeepIsKeptAside) {
    // The brackets are never closed, so the text is invalid as well as deep. A reader that
    // recursed without a limit would run out of stack before finding that out.
    const std::string deep = R"({"MapsState":)" + std::string(1'000'000, '[');
    StartOn(deep);
    Game.Restart();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No saved game can be read")));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print a million characters.
    EXPECT_TRUE(Store.Get("game_state_save_unreadable") == deep);
}

TEST(HalfLoadedFarm, DoesNotStartAndIsNotSaved) {
    // Turns the carrot's link to its seed into null, so that the content is at fault while the
    // save is sound.
    const auto content = ContentWith("Prefabs/Plants/carrot", R"("Items/Seeds/carrot_seed")", "null");
    Services::MemoryKeyValueStore store;
    StoreSave(store, RichSave());
    const Log::Capture logged;
    EXPECT_THROW(Playtest::Simulation(*content, store).Start(), Di::StartUpError);
    EXPECT_EQ(StoredSave(store), RichSave());
}

class LongDamage : public testing::TestWithParam<int> {};

TEST_P(LongDamage, MutatedSavesLoadAndPlay) {
    RandomSource random(SeedNumber(GetParam()));
    const std::string kept = testing::TempDir() + fmt::format("furrow-damaged-save-{}.json", SeedNumber(GetParam()));
    std::string save;
    // A fresh save is taken in rounds 0, 8, 16 and so on, so a save carries at most eight
    // mutations on top of one another.
    for (int round = 0; round < 100; ++round) {
        // The damage builds up for a while.
        if (round % 8 == 0) save = RichSave();
        const std::string before = save;
        do {
            // Each try starts from the last readable save. An unreadable result is dropped and not
            // built upon, which keeps the rounds on saves that get as far as loading.
            save = MutateJson(before, random);
        } while (!CanBeRead(save));
        // Written first, for it to be there after a crash.
        std::ofstream(kept) << save;
        // A failure leaves the test here, before the removal below, so the file named in the
        // message remains for replaying.
        ASSERT_THAT(PlayDamagedSave(GameContent(), save, 4), IsEmpty()) << "The save is in " << kept;
    }
    std::filesystem::remove(kept);
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongDamage, testing::Range(0, 4));

} // namespace
} // namespace Furrow::Safety

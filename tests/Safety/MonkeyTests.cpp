/*
 * Plays the game with random but repeatable input, where one number settles how a game starts. The
 * long walk inspects the game after each turn and now and then restarts it, sends it to the
 * background or crashes it. The twin tests compare saves instead: the same play has to end in the
 * same save, and loading and saving may change only the clocks.
 */
#include "Engine/Render/DrawList.h"
#include "Safety/SafetyTest.h"
#include "safety/Wanderer.h"

namespace Furrow::Safety {
namespace {

using testing::IsEmpty;

class MonkeyTest : public SafetyTest {
protected:
    /// The number picks the seed, the farm, the screen and the platform.
    void Start(int number) {
        // The remainders mix the cases: 4 gives an empty save at 844 by 390 outside the editor, 5
        // the rich save at 390 by 844 in it.
        constexpr Vec2Int Sizes[] = {{1280, 720}, {844, 390}, {390, 844}};
        const Playtest::Setup setup{.Platform = {.IsEditor = number % 5 != 4, .Cheats = number % 4 == 2},
                                    .Seed = SeedNumber(number),
                                    .Size = Sizes[number % 3]};
        StartOn(number % 2 ? RichSave() : "{}", setup);
    }

    void Wander(int turns) {
        Wanderer wanderer(Game, Game.Seed());
        RandomSource random(Game.Seed());
        for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
            SCOPED_TRACE(fmt::format("turn {}", turn));
            wanderer.Act();
            Inspect();
            Interrupt(random);
        }
    }

    void Inspect() {
        Render::BuildDrawList(_picture);
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_THAT(std::exchange(Logged.Warnings, {}), IsEmpty());
        EXPECT_THAT(FindFaults(Game), IsEmpty());
        if (HasAllLanded(Game)) {
            EXPECT_THAT(FindFaultsAtRest(Game), IsEmpty());
        }
    }

    void Interrupt(RandomSource& random) {
        // Zero stands twice, so about 2 draws in 7 give no absence at all.
        constexpr double Absences[] = {0, 0, 1, 30, 3600, 3 * 86400, -7200};
        const double away = Absences[random.Next() % std::size(Absences)];
        switch (random.Range(0, 50)) {
        case 0:
        case 1: return Game.Restart(away);
        case 2: return Game.Background(away);
        case 3: return Crash(away);
        }
    }

    void Crash(double away) {
        // Copied before quitting, because quitting may write a newer save, and the old values are
        // then set over it again.
        const Services::BufferedKeyValueStore::Entries left = Store.Stored();
        Game.Quit();
        for (const auto& [key, value] : left) Store.Set(key, value);
        ASSERT_TRUE(Store.Flush());
        Game.Restart(away);
    }

private:
    Render::DrawList _picture;
};

class LongMonkey : public MonkeyTest, public testing::WithParamInterface<int> {};

TEST_P(LongMonkey, BreaksNothing) {
    Start(GetParam());
    Wander(300);
    // An advertisement stops the time that flights need.
    Player.ClosePopups();
    // Faults at rest are looked for only once everything has landed, so without this wait the last
    // inspection could skip them.
    ASSERT_TRUE(Game.WaitUntil([&] { return HasAllLanded(Game); }, 300));
    Inspect();
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongMonkey, testing::Range(0, 8));

class LongTwin : public MonkeyTest, public testing::WithParamInterface<int> {
protected:
    std::string PlayAndQuit() {
        Start(GetParam());
        Wander(300);
        Game.Quit();
        return StoredSave(Store);
    }

    /// With no frame in between, and at the moment that the save is stamped with.
    std::string LoadAndSave() {
        GameRun(GameContent(), Store).Start();
        return StoredSave(Store);
    }
};

TEST_P(LongTwin, TheSameSeedAndInputGiveTheSameSave) {
    const std::string first = PlayAndQuit();
    // Other addresses for everything, in case some order follows them.
    std::vector<std::string> clutter;
    // The sizes step by 7 through 0 to 599. Freeing those that divide by 3 leaves gaps among the
    // rest, and the second game allocates around them.
    for (std::size_t size = 0; size < 20'000; ++size) clutter.emplace_back(size * 7 % 600, 'x');
    std::erase_if(clutter, [](const std::string& piece) { return piece.size() % 3 == 0; });
    EXPECT_EQ(PlayAndQuit(), first);
}

TEST_P(LongTwin, LoadingAndSavingChangesNothingButTheClocks) {
    Start(GetParam());
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        // Rounds stay below 100, so no two share a number: parameter 3 in round 7 takes 307.
        Wanderer wanderer(Game, SeedNumber(GetParam() * 100 + round));
        for (int turn = 0; turn < 5; ++turn) wanderer.Act();
        Game.Quit();
        const std::string played = StoredSave(Store);
        const int writes = Store.WriteCount;
        EXPECT_EQ(WithoutClocks(LoadAndSave()), WithoutClocks(played));
        // Had nothing been written, the comparison above would hold without testing a save.
        EXPECT_GT(Store.WriteCount, writes);
        Game.Restart();
    }
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongTwin, testing::Range(0, 4));

} // namespace
} // namespace Furrow::Safety

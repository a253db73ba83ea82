/*
 * Checks that simulated time follows frames, time in the background and time between runs, and
 * that a stored farm changes the GUIDs a seed gives.
 */
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Time.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

using SimulationTest = GameTest;

TEST_F(SimulationTest, TheWallClockMovesWithFramesAndWithTimeAway) {
    Game.Start();
    const auto start = Clock::UnixMilliseconds();
    const double gameStart = Time::Now();
    Game.Wait(2);
    Game.Background(3600);
    EXPECT_NEAR(Clock::UnixMilliseconds() - start, 3602'000, 20);
    EXPECT_NEAR(Time::Now() - gameStart, 2, 0.02);

    Game.Restart(-7200);
    // The 3602 seconds from before, less 7200, leave the clock 3598 seconds behind the start.
    EXPECT_NEAR(Clock::UnixMilliseconds() - start, -3598'000, 200);
}

TEST_F(SimulationTest, TheSameSeedOnAStoredFarmGivesNewGuids) {
    Game.Start();
    const std::string first = GameRandom().NewGuid();
    Store.Set("farm", "grown");
    ASSERT_TRUE(Store.Flush());
    Game.Start();
    EXPECT_NE(GameRandom().NewGuid(), first);
}

} // namespace
} // namespace Furrow

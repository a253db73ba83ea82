/*
 * Checks small tools that need no started game: number and time texts, the wall clock, weighted
 * random choice, vector maths, a wait timer, a pool and a state machine. The clock and the random
 * source are shared by the whole program, so the tests that use them set them first. The pool and
 * the state machine are checked by having their callbacks append to one string, which then shows
 * the exact order of calls.
 */
#include <gtest/gtest.h>

#include "Common/Pools/Pool.h"
#include "Common/StateMachines/StateMachine.h"
#include "Common/TimeManager.h"
#include "Common/Utils/NumberFormatUtils.h"
#include "Common/Utils/RandomUtils.h"
#include "Common/Utils/VectorMath.h"
#include "Common/Utils/WaitTimeLogic.h"
#include "Engine/Base/Clock.h"

namespace Furrow {
namespace {

TEST(NumberFormat, ShortTextsAreCutAndNeverRoundedUp) {
    // Numbers below 10,000 are written whole, and larger ones keep one decimal, dropped when it is
    // zero: 10,050 is 10.05K, cut to 10K. Cutting also keeps 999,999 from turning into 1000K. Past
    // the last suffix the number itself grows, as in 3000T, and negative numbers are not
    // shortened.
    const std::pair<double, const char*> cases[] = {{9999.9, "9999"},     {10'000, "10K"},     {10'050, "10K"},
                                                    {10'100, "10.1K"},    {12'300, "12.3K"},   {12'399, "12.3K"},
                                                    {12'399.99, "12.3K"}, {999'999, "999.9K"}, {1'050'000, "1M"},
                                                    {2.5e9, "2.5B"},      {3e15, "3000T"},     {-20'000.5, "-20000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatUtils::GetStringFromDouble(value), text);

    EXPECT_EQ(StatFormatUtils::GetStringFromDouble(1'290), "1.20K");
    // Unlike the texts above, these keep a zero after the point.
    EXPECT_EQ(StatFormatUtils::GetStringFromDouble(12'000), "12.0K");
    EXPECT_EQ(StatFormatUtils::GetStringFromDouble(2.5, true), "2.50");
    // The argument's type matters: 1,500 is shortened as a double but written out as a float.
    EXPECT_EQ(NumberFormatter::FormatNumber(1'500.0, 2), "1.5K");
    EXPECT_EQ(NumberFormatter::FormatNumber(1'500.0f, 2), "1500");
    EXPECT_EQ(NumberFormatter::FormatNumber(2e18, 1), "2000Q");
}

TEST(NumberFormat, PricesAndTimes) {
    // Undoing half off 4.99 gives 9.98, yet the expected text is 9.99, so the old price is not the
    // bare quotient.
    EXPECT_EQ(NumberFormatUtils::GetOldPriceString(4.99, 50, "USD"), "9.99 USD");
    // The capture has to exist before the call whose error it records. A discount of zero gives an
    // empty text and one error.
    const Log::Capture log;
    EXPECT_EQ(NumberFormatUtils::GetOldPrice(4.99, 0), "");
    EXPECT_EQ(log.Errors, std::vector<std::string>{"discountPercent = 0"});
    EXPECT_EQ(NumberFormatUtils::GetHoursMinutesSecondsFormatTime(3'725.9), "01:02:05");
    // Hours do not roll over into days.
    EXPECT_EQ(NumberFormatUtils::GetHoursMinutesSecondsFormatTime(90'000), "25:00:00");
}

TEST(TimeManager, CountsFromTheWallClock) {
    constexpr std::int64_t hour = 3'600'000;
    // It is 47 hours after the epoch, and 49 by local time. One whole day has passed since 0, and
    // the next day is an hour away, so both count without the zone, while the local ticks include
    // it.
    Clock::Set(47 * hour, 2 * hour);
    EXPECT_EQ(TimeManager::GetDaysSince(0), 1);
    EXPECT_EQ(TimeManager::GetTimeToNextDay(), "01:00:00");
    EXPECT_EQ(TimeManager::LocalTicks(), 621'355'968'000'000'000 + 49 * hour * 10'000);
    // Subtracting the smallest integer would overflow, and the result still has to come out
    // positive.
    EXPECT_GT(TimeManager::GetPassedTimeInSeconds(INT64_MIN), 0);

    // Ticks run out in the year 29,228 or so; a clock past that, or a zone that takes it there, holds at the end.
    constexpr std::int64_t year30000 = 884'541'340'800'000;
    // The second case overflows when milliseconds become ticks. The third is the last whole
    // millisecond that fits, and a zone of one millisecond pushes it over.
    for (const auto& [now, zone] :
         {std::pair{year30000, 0 * hour}, {INT64_MAX / 2, 14 * hour}, {922'337'203'685'477 - 62'135'596'800'000, 1}}) {
        Clock::Set(now, zone);
        EXPECT_EQ(TimeManager::LocalTicks(), INT64_MAX) << now;
    }
    // The same limit holds at the other end, for a clock far before the first tick.
    Clock::Set(-2 * year30000);
    EXPECT_EQ(TimeManager::LocalTicks(), INT64_MIN);
    // The clock is set for the whole program, so later tests need the system time back.
    Clock::UseSystemTime();
}

TEST(RandomUtils, ChoicesFollowTheirWeights) {
    // A fixed seed makes the counts the same on each run.
    GameRandom() = RandomSource(3);
    const std::vector<float> weights{1, 0, 3};
    int chosen[3] = {};
    int roundedUp = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        ++chosen[RandomUtils::GetRandomIndexByWeight(weights)];
        // 2.25 should round to 3 in a quarter of the draws and 2.0 should stay 2, so the
        // difference adds up to about 1,000.
        roundedUp += RandomUtils::RoundRandom(2.25f) - RandomUtils::RoundRandom(2.0f);
    }
    EXPECT_EQ(chosen[1], 0);
    // Weights 1, 0 and 3 give the last index three quarters of 4,000 draws. The standard deviation
    // is about 27, so 120 leaves ample room for chance.
    EXPECT_NEAR(chosen[2], 3000, 120);
    EXPECT_NEAR(roundedUp, 1000, 120);

    struct Weightless {
        float GetWeight() const { return 0; }
    };
    std::vector<Weightless> items(2);
    // When no item has any weight, one call gives null and the other falls back to the first item.
    EXPECT_EQ(RandomUtils::RandomByWeight(items), nullptr);
    EXPECT_EQ(&RandomUtils::GetRandomByWeight(items, [](auto&) { return 0.0f; }), &items[0]);
    items.clear();
    EXPECT_THROW(RandomUtils::Random(items), std::out_of_range);
}

TEST(VectorMath, ProjectsAndMeasures) {
    // The direction need not have unit length: 5 along the y axis removes exactly the y part. A
    // zero direction removes nothing, where a plain division by its length would fail.
    EXPECT_EQ(VectorMath::RemoveDotVector({1, 2, 3}, {0, 5, 0}), Vec3(1, 0, 3));
    EXPECT_EQ(VectorMath::RemoveDotVector({1, 2, 3}, Vec3(0)), Vec3(1, 2, 3));
    EXPECT_NEAR(VectorMath::GetAngle(Axis::Right, Axis::Forward, Axis::Up), -90, 1e-3);
    EXPECT_NEAR(VectorMath::RotateVectorOntoPlane(Axis::Right, Axis::Right, Axis::Up).y, -1, 1e-5);
}

TEST(WaitTimeLogic, ReportsTheTickThatEndsTheWait) {
    WaitTimeLogic wait;
    int ended = 0;
    wait.SetMaxWaitTime(1);
    wait.Start();
    // The second tick brings the total to 1.2, past the limit of 1, and still returns true; the
    // next returns false. The callback runs once in all.
    for (const bool waiting : {true, true, false}) EXPECT_EQ(wait.TryUpdateWait(0.6f, [&] { ++ended; }), waiting);
    EXPECT_EQ(ended, 1);
}

TEST(Pool, HandsOutTheLongestIdleAndRecyclesAtItsLimit) {
    std::string calls;
    char next = 'a';
    Pool<char> pool([&] { return next++; },
                    [&](char item) {
                        calls += {'+', item};
                    },
                    [&](char item) {
                        calls += {'-', item};
                    },
                    2, 3);
    // Two items are made ahead and put away. The third Get makes c, and the fourth, at the limit
    // of three, takes a back from its user and hands it out again.
    for (int count = 0; count < 4; ++count) pool.Get();
    pool.Return('c');
    pool.Return('b');
    // c was returned before b, so it has been idle longer and goes out first.
    pool.Get();
    EXPECT_EQ(calls, "-a-b+a+b+c-a+a-c-b+c");
}

TEST(StateMachine, ChangesOnlyToStatesItHas) {
    enum class Mood { Idle, Busy, Missing };
    struct State final : IState<Mood> {
        State(std::string& calls, char name, Mood next) : Calls(calls), Name(name), Next(next) {}
        void Enter() override { Calls += {'>', Name}; }
        void Update() override { Calls += {'.', Name}; }
        void Exit() override { Calls += {'<', Name}; }
        std::optional<Mood> ShouldExit() override { return Next; }
        std::string& Calls;
        char Name;
        Mood Next;
    };
    // Declared before the machine, so it outlives the states that hold a reference to it.
    std::string calls;
    StateMachine<Mood> machine;
    const Subscription changes = machine.OnStateChanged.Connect([&](Mood) { calls += '!'; });
    machine.AddState(Mood::Idle, std::make_unique<State>(calls, 'i', Mood::Busy));
    // A second state for the same key is ignored, so x never shows up in the calls.
    machine.AddState(Mood::Idle, std::make_unique<State>(calls, 'x', Mood::Busy));
    machine.AddState(Mood::Busy, std::make_unique<State>(calls, 'b', Mood::Missing));
    // Nothing is current yet, so this update leaves no trace.
    machine.Update();
    machine.ChangeState(Mood::Idle);
    // Idle is updated first and then asks for Busy, which is entered but not updated until the
    // next call. Busy then asks for a state the machine does not have, and stays.
    machine.Update();
    machine.Update();
    EXPECT_EQ(calls, ">i!.i<i>b!.b");
    EXPECT_EQ(machine.CurrentStateType, Mood::Busy);
}

} // namespace
} // namespace Furrow

/*
 * Pins down the small tools that the rest of the engine builds on: rotations and rounding, text
 * formats, the log, signals, JSON, random numbers, the clock and names of types. The tests are
 * independent of each other, but the log's stack traces and the clock are global settings, so the
 * tests that change them set them back before they end.
 */
#include <limits>

#include <gmock/gmock.h>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Signal.h"
#include "Engine/Base/Text.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

TEST(Math, TurnsClockwiseAboutUpAndAppliesZThenXThenY) {
    EXPECT_LT(glm::distance(Math::AngleAxis(90, Axis::Up) * Axis::Forward, Axis::Right), 1e-5f);
    // Z takes right to up, X takes up to forward, and Y takes forward to right again. Another
    // order would end elsewhere.
    EXPECT_LT(glm::distance(Math::FromEuler({90, 90, 90}) * Axis::Right, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler({-30, 200, 45})), Vec3(330, 200, 45)), 1e-3f);
    // At 90 and 270 about X, turns about Y and Z fall together, and 120 has a second set of angles
    // that means the same. The angles may therefore come back changed, so the rotations are
    // compared.
    for (const Vec3& angles : {Vec3(90, 40, 10), Vec3(270, 40, 10), Vec3(120, 0, 0)}) {
        EXPECT_LT(Math::Angle(Math::FromEuler(Math::ToEuler(Math::FromEuler(angles))), Math::FromEuler(angles)), 0.2f);
    }
}

TEST(Math, LooksAlongAnyDirection) {
    // Up and down are parallel to the usual up vector, which leaves no sideways axis to build from
    // without a special case.
    for (const Vec3& direction : {Vec3(1, 2, -3), Axis::Up, -Axis::Up, -Axis::Forward}) {
        EXPECT_LT(glm::distance(Math::LookRotation(direction) * Axis::Forward, glm::normalize(direction)), 1e-5f);
    }
    EXPECT_EQ(Math::LookRotation({}), Quat());
    // The short way to 270 is backwards, so a step of 30 ends at 330.
    EXPECT_NEAR(Math::ToEuler(Math::RotateTowards({}, Math::AngleAxis(270, Axis::Up), 30)).y, 330, 0.01f);
}

TEST(Math, ConvertsAnyNumberToAnInteger) {
    EXPECT_EQ(Math::ToInt(-2.9), -2);
    // A plain cast of a number out of range is undefined in C++; here it stops at the nearest
    // limit, and NaN becomes 0.
    EXPECT_EQ(Math::ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::ToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Math::ToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // Halves go to the even neighbour, unlike the text formats, which turn 2.5 into 3.
    EXPECT_THAT((std::vector{Math::RoundToInt(0.5), Math::RoundToInt(1.5), Math::RoundToInt(2.5)}),
                ElementsAre(0, 2, 2));
}

TEST(Text, FillsCompositeFormats) {
    // Some less plain cases: D2 pads digits without counting the sign; 1.005 is stored slightly
    // below its decimal value, yet rounds up as it is written; and -0.004 loses its sign along
    // with its digits.
    const std::pair<std::string, const char*> cases[] = {
        {Text::Format("{1} of {0}, {{{1}}}", "ten", 3), "3 of ten, {3}"},
        {Text::Format("{0:00}:{1:D2}:{2:D2}", 7, 5, -123), "07:05:-123"},
        {Text::Format("{0} {1} {2}", 0.1f, 300.0, 1e15), "0.1 300 1E+15"},
        {Text::Format("{0:0.##} {1:0.##} {2:0.##}", 12.5f, 3, 1.005), "12.5 3 1.01"},
        {Text::Number(9.96, "0.0"), "10.0"},
        {Text::Number(2.5, "0"), "3"},
        {Text::Number(-0.004, "0.00"), "0.00"},
        {Text::Number(0.5, "0"), "1"},
        {Text::Number(3e20, "0"), "300000000000000000000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ShowsABadFormatAsItStands) {
    for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}"}) {
        const Log::Capture log;
        EXPECT_EQ(Text::Format(format, 1), format);
        EXPECT_EQ(log.Errors.size(), 1u) << format;
    }
}

TEST(Log, AnErrorCarriesTheWayThatLedToItWhenAsked) {
    testing::internal::CaptureStderr();
    Log::SetStackTrace(Log::Level::Error, Log::StackTrace::OwnCode);
    Log::WriteToConsole(Log::Level::Error, "broken");
    Log::WriteToConsole(Log::Level::Warning, "odd");
    Log::SetStackTrace(Log::Level::Error, Log::StackTrace::None);
    Log::WriteToConsole(Log::Level::Error, "quiet");
    const std::string written = testing::internal::GetCapturedStderr();

    const std::size_t trace = written.find("\n  at ");
    ASSERT_EQ(written.rfind("[error] broken\n", 0), 0u) << written;
    ASSERT_NE(trace, std::string::npos) << written;
    // Finding both lines next to each other shows that neither brought a trace, and their start
    // marks where the error's own trace ends.
    const std::size_t end = written.find("[warning] odd\n[error] quiet\n");
    ASSERT_NE(end, std::string::npos) << "only the error asked for its stack";
    const std::string frames = written.substr(trace, end - trace);
    // The test itself has internal linkage, so it shows as an offset; its callers show by name.
    EXPECT_THAT(frames, testing::HasSubstr("\n  at testing::Test::Run()\n"));
    EXPECT_THAT(frames, testing::HasSubstr("\n  at main\n"));
    EXPECT_THAT(frames, testing::Not(testing::HasSubstr("Furrow::Log::")));
    EXPECT_THAT(frames, testing::Not(testing::HasSubstr("libc")));
}

TEST(Signal, SurvivesWhatListenersDoWhileItIsRaised) {
    const Log::Capture log;
    std::string calls;
    auto signal = std::make_unique<Signal<>>();
    Subscription first, second, late;
    // The listener goes on using its captures after it has dropped its own subscription, so its
    // function must live until the call is over.
    first = signal->Connect([&] {
        first.Reset();
        second.Reset();
        late = signal->Connect([&] { calls += 'L', signal.reset(); });
        calls += '1';
        throw std::runtime_error("broken");
    });
    second = signal->Connect([&] { calls += '2'; });
    const Subscription third = signal->Connect([&] { calls += '3'; });

    signal->Raise();
    const Subscription afterTheEnd = signal->Connect([&] { calls += 'X'; });
    signal->Raise();

    // The first round gives "13": the second listener was dropped before its turn, the late one
    // waits for the next round, and the exception stops no one else. The second gives "3L", where
    // L destroys the signal, so X is not reached.
    EXPECT_EQ(calls, "133L");
    EXPECT_THAT(log.Errors, ElementsAre("broken"));
}

TEST(Json, KeepsOrderAndWholeNumbersAndRefusesWhatCouldHurt) {
    const std::string awkward = "\"\\\n\x01";
    const Json json = Json::Parse(R"({"z":639000000000000001,"a":[1.5,null,)" + Json::Quote(awkward) + "]}");
    // Beyond 2^53 a double cannot hold each whole number, so this one would lose its last digit if
    // it were read as one.
    EXPECT_EQ(json.Members().front().Value.AsInteger(), 639000000000000001);
    EXPECT_EQ(json.Find("a")->Items().back().AsString(), awkward);
    // A million open brackets would exhaust the stack of a parser that recursed without limit;
    // 1e999 is too large for a double.
    for (const std::string& text : {std::string(1'000'000, '['), std::string("{\"a\":}"), std::string("1e999")}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

TEST(Sources, RepeatWhenSet) {
    RandomSource first(7), second(7);
    const std::string guid = first.NewGuid();
    EXPECT_EQ(guid, second.NewGuid());
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    Clock::Set(5000);
    // A frame is 16.67 ms. Dropping the fraction each time would end at 5960, so the clock has to
    // carry it over.
    for (int frame = 0; frame < 60; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::UnixMilliseconds(), 6000);
    Clock::UseSystemTime();
}

// The gap between the values leaves 1 without a name, so it is shown as its number.
enum class Fruit { Apple, Pear = 102 };

TEST(Names, ComeFromTheCompiler) {
    EXPECT_EQ(TypeName<Signal<Fruit>>(), "Signal<Fruit>");
    EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumName(static_cast<Fruit>(1)), "1");
    EXPECT_EQ(EnumFromName<Fruit>("Pear"), Fruit::Pear);
    EXPECT_FALSE(EnumFromName<Fruit>(""));
}

} // namespace
} // namespace Furrow

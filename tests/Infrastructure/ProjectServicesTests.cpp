/*
 * Checks the services that live as long as the project: pausing, the change of day, coroutines,
 * gizmo drawing, and the loading of settings and item configs. Tests on the fixture start a whole
 * game and move it on by frames or by seconds, since several effects show only after a frame. The
 * Settings tests build content and an AssetProvider without a running game. The last part plays a
 * game whose content holds two items of one id.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Gizmos/DrawGizmosFeature.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Services/PauseService.h"
#include "Common/Services/ScreenServices.h"
#include "Common/Times/DayChangeService.h"
#include "Engine/Base/Clock.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"
#include "Support/FarmTest.h"
#include "Support/SourceFolder.h"

namespace Furrow {

using testing::ElementsAre;
using ProjectServices = GameTest;

TEST_F(ProjectServices, TimeStandsStillWhileAnyPauseKeyIsHeld) {
    Game.Start();
    auto& pause = Resolve<PauseService>();
    // "ad" is started twice but stopped once below, and that is enough: keys are held or not held,
    // they are not counted.
    for (const char* key : {"ad", "ad", "menu"}) pause.StartPause(key);
    pause.StopPause("menu");
    // Nothing changes until the next frame, so the scale is still 1 here although "ad" is held.
    EXPECT_EQ(Time::Scale(), 1);
    Game.Frame();
    EXPECT_EQ(Time::Scale(), 0);

    pause.StopPause("ad");
    Game.Frame();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ProjectServices, TheDayChangesOnceAtMidnightAndNeverBack) {
    constexpr std::int64_t Day = 86'400'000;
    // A whole number of days since the epoch, so it falls on midnight in UTC.
    constexpr std::int64_t Midnight = 20'000 * Day;
    Playtest::Setup setup;
    setup.UnixMilliseconds = Midnight - 5000;
    Game.Start(setup);
    int changes = 0;
    const auto listener = Resolve<DayChangeService>().OnDayChanged.Connect([&] { ++changes; });
    // A reference into the live state, so the later check sees the new value without asking again.
    const auto& lastDay = Resolve<GameStateProvider>().State().GeneralState.LastSaveDay;
    // The day is kept as the time it began: 5 s before Midnight is still the day that started at
    // Midnight - Day.
    EXPECT_EQ(lastDay, Midnight - Day);

    Game.Wait(6);
    // The wait ended about a second past midnight. An hour back is the day before again, which
    // must neither count as a change nor bring the old day back.
    Clock::Advance(-3600);
    Game.Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lastDay, Midnight);
}

TEST_F(ProjectServices, OnlyASceneRoutineEndsWithItsScene) {
    Game.Start();
    // Far longer than the test waits, so a routine that is no longer running was stopped and did
    // not simply finish.
    const auto waitLong = []() -> Routine { co_await WaitSeconds{100}; };
    const RoutineHandle lasting = Resolve<ICoroutineRunner>().StartCoroutine(waitLong());
    const RoutineHandle passing = Resolve<ISceneCoroutineRunner>().StartSceneCoroutine(waitLong());
    Game.Run().Application().LoadScene(GameRun::FirstScene);
    Game.Wait(0.2);
    EXPECT_TRUE(lasting.IsRunning());
    EXPECT_FALSE(passing.IsRunning());
    // Resolved again after the load, to show that the new scene can run routines too.
    EXPECT_TRUE(Resolve<ISceneCoroutineRunner>().StartSceneCoroutine(waitLong()).IsRunning());
}

TEST_F(ProjectServices, GizmoRequestsAreDrawnOnceWhenTheLaunchAsksForThem) {
    Playtest::Setup setup;
    setup.Platform.Gizmos = true;
    Game.Start(setup);
    const auto& gizmos = Render::Gizmos::Current();
    // The count before the request is the baseline, as other gizmos may be drawn as well.
    const std::size_t usualLines = gizmos.Lines().size();
    EcsFactory::AddNew(Resolve<Ecs::World>(),
                       DrawPlaceableObjectInModeGizmosRequest{{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 0.1f, 1});
    Game.Frame();
    // Three points give three lines down and two sides, since the path is not closed. Each line
    // adds two entries: 2 * (3 + 2) = 10.
    EXPECT_EQ(gizmos.Lines().size() - usualLines, 2u * (3 + 2)) << "a line down from each point, and two sides";
    // The request is used up by one frame, so the count falls back.
    Game.Frame();
    EXPECT_EQ(gizmos.Lines().size(), usualLines);
}

TEST(Settings, ScaleTheScreenAndNeedEveryConfig) {
    const auto content =
        ContentWith("GameSettings", R"("ScreenResolutionPercent": 1)", R"("ScreenResolutionPercent": 0.5)");
    Runtime runtime;
    // The odd width shows the rounding: half of 1081 is 540.5, which must come out as 540.
    runtime.Screen.Size = {1081, 2400};
    AssetProvider assets(*content);
    BootstrapService(assets).Initialize();
    EXPECT_EQ(runtime.Screen.Resolution, Vec2Int(540, 1200));
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Error), Log::StackTrace::OwnCode);
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Warning), Log::StackTrace::None);
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Info), Log::StackTrace::None);
    // This setting does not belong to the runtime above and would otherwise carry over into later
    // tests.
    Log::SetStackTrace(Log::Level::Error, Log::StackTrace::None);

    // A config set to null is refused while the content is being loaded, before any provider
    // exists.
    EXPECT_THROW(ContentWith("GameSettings", R"("Settings/InteractTriggersConfig")", "null"), ContentError);
}

TEST(Settings, OfTwoItemsOfOneIdTheFirstStaysWithAnError) {
    const std::string coin = R"({"Type": "CurrencyConfig", "Id": "coin"})";
    const auto content = LoadGameContent({{"Items/b", coin}, {"Items/a", coin}});
    // Must exist before the provider, which reports the double id while it is being built.
    const Log::Capture logged;
    const AssetProvider assets(*content);
    // "a" wins although it is listed second here. In the message, Config2 is the one that stays.
    EXPECT_EQ(assets.TryGetItemConfig("coin")->Name(), "a");
    EXPECT_EQ(assets.TryGetItemConfig("gem"), nullptr);
    EXPECT_THAT(logged.Errors,
                ElementsAre("Same id = coin. Config1 = b; Config2 = a", "ItemConfig is null for itemId = gem"));
}

/// A second carrot seed, of another title, after the first.
const Resources& ContentWithTwoCarrotSeeds() {
    // Built once and kept until the program ends, so the reference stays valid for every game that
    // uses it.
    static const auto content = [] {
        ContentFiles files = ReadContentFolder(std::string(SourceFolder()) + "/content");
        std::string copy = files.at("Items/Seeds/carrot_seed");
        // The 8 characters are Carrot with its two quotes. The Id is left alone, which makes the
        // clash, and if the title is not found, replace throws.
        copy.replace(copy.find(R"("Carrot")"), 8, R"("Carrot of another Id")");
        files["Items/Seeds/carrot_seed_copy"] = copy;
        return LoadGameContent(files);
    }();
    return *content;
}

class TwoItemsOfOneId : public GameTest {
protected:
    TwoItemsOfOneId() : GameTest(ContentWithTwoCarrotSeeds()) {}
};

TEST_F(TwoItemsOfOneId, StartTheGameWithTheFirstAndAnError) {
    Game.Start();
    EXPECT_THAT(TakeErrors(), ElementsAre("Same id = carrot_seed. Config1 = carrot_seed_copy; Config2 = carrot_seed"));
    // Buying one seed must give exactly one, and the title of the rejected copy must not appear.
    Play("close-popups\nwalk-to SeedShop\ntap Interact\nwithin 1 expect-visible carrot_seed/BuyOne\n"
         "expect-count carrot_seed = 1\nexpect-no-text \"another Id\"");
}

} // namespace Furrow

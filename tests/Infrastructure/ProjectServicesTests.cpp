#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Gizmos/DrawGizmosFeature.h"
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

namespace Furrow {

using testing::ElementsAre;
using ProjectServices = GameTest;

TEST_F(ProjectServices, TimeStandsStillWhileAnyPauseKeyIsHeld) {
    Game.Start();
    auto& pause = Resolve<PauseService>();
    for (const char* key : {"ad", "ad", "menu"}) pause.StartPause(key);
    pause.StopPause("menu");
    EXPECT_EQ(Time::Scale(), 1);
    Game.Frame();
    EXPECT_EQ(Time::Scale(), 0);

    pause.StopPause("ad");
    Game.Frame();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ProjectServices, TheDayChangesOnceAtMidnightAndNeverBack) {
    constexpr std::int64_t Day = 86'400'000;
    constexpr std::int64_t Midnight = 20'000 * Day;
    Playtest::Setup setup;
    setup.UnixMilliseconds = Midnight - 5000;
    Game.Start(setup);
    int changes = 0;
    const auto listener = Resolve<DayChangeService>().OnDayChanged.Connect([&] { ++changes; });
    const auto& lastDay = Resolve<GameStateProvider>().State().GeneralState.LastSaveDay;
    EXPECT_EQ(lastDay, Midnight - Day);

    Game.Wait(6);
    Clock::Advance(-3600);
    Game.Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lastDay, Midnight);
}

TEST_F(ProjectServices, OnlyASceneRoutineEndsWithItsScene) {
    Game.Start();
    const auto waitLong = []() -> Routine { co_await WaitSeconds{100}; };
    const RoutineHandle lasting = Resolve<ICoroutineRunner>().StartCoroutine(waitLong());
    const RoutineHandle passing = Resolve<ISceneCoroutineRunner>().StartSceneCoroutine(waitLong());
    Game.Run().Application().LoadScene(GameRun::FirstScene);
    Game.Wait(0.2);
    EXPECT_TRUE(lasting.IsRunning());
    EXPECT_FALSE(passing.IsRunning());
    EXPECT_TRUE(Resolve<ISceneCoroutineRunner>().StartSceneCoroutine(waitLong()).IsRunning());
}

TEST_F(ProjectServices, GizmoRequestsAreDrawnOnceWhenTheLaunchAsksForThem) {
    Playtest::Setup setup;
    setup.Platform.Gizmos = true;
    Game.Start(setup);
    const auto& gizmos = Render::Gizmos::Current();
    const std::size_t usualLines = gizmos.Lines().size();
    EcsFactory::AddNew(Resolve<Ecs::World>(),
                       DrawPlaceableObjectInModeGizmosRequest{{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 0.1f, 1});
    Game.Frame();
    EXPECT_EQ(gizmos.Lines().size() - usualLines, 2u * (3 + 2)) << "a line down from each point, and two sides";
    Game.Frame();
    EXPECT_EQ(gizmos.Lines().size(), usualLines);
}

TEST(Settings, ScaleTheScreenAndNeedEveryConfig) {
    const auto content =
        ContentWith("GameSettings", R"("ScreenResolutionPercent": 1)", R"("ScreenResolutionPercent": 0.5)");
    Runtime runtime;
    runtime.Screen.Size = {1081, 2400};
    AssetProvider assets(*content);
    BootstrapService(assets).Initialize();
    EXPECT_EQ(runtime.Screen.Resolution, Vec2Int(540, 1200));
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Error), Log::StackTrace::OwnCode);
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Warning), Log::StackTrace::None);
    EXPECT_EQ(Log::StackTraceOf(Log::Level::Info), Log::StackTrace::None);
    Log::SetStackTrace(Log::Level::Error, Log::StackTrace::None);

    EXPECT_THROW(ContentWith("GameSettings", R"("Settings/InteractTriggersConfig")", "null"), ContentError);
}

TEST(Settings, TwoItemsOfOneIdAreBrokenContentAndStopTheStart) {
    const std::string coin = R"({"Type": "CurrencyConfig", "Id": "coin"})";
    const Log::Capture logged;
    const auto oneCoin = LoadGameContent({{"Items/a", coin}});
    const AssetProvider one(*oneCoin);
    EXPECT_NE(one.TryGetItemConfig("coin"), nullptr);
    EXPECT_EQ(one.TryGetItemConfig("gem"), nullptr);
    EXPECT_THAT(logged.Errors, ElementsAre("ItemConfig is null for itemId = gem"));

    const auto twoCoins = LoadGameContent({{"Items/b", coin}, {"Items/a", coin}});
    const AssetProvider two(*twoCoins);
    EXPECT_THAT([&] { two.ItemConfigs(); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(R"(Items: a and b have the same Id, "coin")")));

    // The game itself, which must not play, nor save, a farm whose items it cannot tell apart.
    const auto content = ContentWith("Items/Seeds/carrot_seed", R"("Id": "carrot_seed")", R"("Id": "tomato_seed")");
    Services::MemoryKeyValueStore store;
    GameRun run(*content, store);
    EXPECT_THROW(run.Start(), ContentError);
    EXPECT_TRUE(store.Stored().empty());
}

} // namespace Furrow

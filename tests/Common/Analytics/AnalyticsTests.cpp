/*
 * Checks what an analytics call has become by the time it reaches an SDK. The fixture tests start
 * the game as on a device, act through the service or the game clock, and read the payloads back
 * by event name. The provider tests do without the game: they build providers directly and watch
 * the journal's lines or the captured log. Payloads are compared as whole strings, so key order
 * and number format are fixed here too.
 */
#include "Common/Analytics/AnalyticsProviders.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Inventories/Price.h"
#include "Common/Save/GameStateProvider.h"
#include "Engine/Services/LocalAnalyticsSdks.h"
#include "Engine/Services/Platform.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/DeviceTest.h"

namespace Furrow {
namespace {

using Analytics = DeviceTest;

TEST_F(Analytics, EachEventCarriesItsKeysInOrder) {
    StartOnDevice();
    StatisticState& statistics = Resolve<GameStateProvider>().State().StatisticState;
    // Time stamps are cut to whole seconds, 77.9 to 77. Moving the first launch back by 47 hours
    // in milliseconds gives a lifetime of 1, since 47 / 24 is cut to whole days.
    statistics.TotalTimeInGameInSeconds = 77.9f;
    statistics.FirstLaunchTimestamp -= 47 * 3'600'000;
    const InventorySettings& currencies = *Resolve<AssetProvider>().Settings().InventorySettings;
    // The event carries just the soft part, cut to a whole number: 12.9 is reported as 12 and the
    // 3 in hard currency is left out.
    const Price price({{currencies.HardConfig, 3}, {currencies.SoftConfig, 12.9}});
    auto& analytics = Resolve<ProxyAnalyticsService>();

    Journal.clear();
    // The frame time is sent as a rate: 1 / 0.03 gives 33.33, while 0, which can't be divided by,
    // gives 999.
    analytics.TimeFunnel(60, 0.03f);
    analytics.TimeFunnel(120, 0);
    analytics.TryShowRewardShow("a", "b");
    analytics.RewardShow("a", "b");
    analytics.StartInapp("p");
    analytics.SuccessInapp("p");
    analytics.StartTutorialSequence("t");
    analytics.EndTutorialSequence("t");
    analytics.LevelUp();
    analytics.SeedPlanted("Carrot");
    analytics.BuildingBought("Well", &price);
    analytics.BuildingBought("Lamp", nullptr);
    analytics.BuildingMoved("Cancel", "");

    // Shared tail of several payloads. It holds the closing brace, so the text put before it must
    // open one.
    const std::string progress = R"("lvl":1,"time stamp":77,"lifetime":1})";
    const std::map<std::string, std::vector<std::string>> expected{
        {"Time funnel",
         {R"({"time stamp":60,"lifetime":1,"fps":33.33})", R"({"time stamp":120,"lifetime":1,"fps":999})"}},
        {"RV_tryshow", {R"({"time stamp":77,"source":"a","item id":"b"})"}},
        {"RewardShow", {R"({"time stamp":77,"source":"a","item id":"b"})"}},
        {"Inapp start", {R"({"time stamp":77,"inapp id":"p"})"}},
        {"Inapp success", {R"({"time stamp":77,"inapp id":"p"})"}},
        {"Tutor_Step taken", {R"({"step id":"t","time stamp":77,"lifetime":1})"}},
        {"Tutor_Step completed", {R"({"step id":"t","time stamp":77,"lifetime":1})"}},
        {"Levelup", {R"({"lvl":1,"soft":20,"time stamp":77,"lifetime":1})"}},
        {"Seed Planted", {R"({"plant id":"Carrot",)" + progress}},
        {"Building bought",
         {R"({"building id":"Well","price":12,)" + progress, R"({"building id":"Lamp","price":0,)" + progress}},
        {"Building Moved", {R"({"result":"Cancel","building id":"",)" + progress}},
    };
    for (const auto& [event, parameters] : expected) EXPECT_EQ(Reported(event), parameters) << event;
    EXPECT_EQ(Journal.size(), 2 * 13u) << "Each goes to two services, and none to the third";
}

TEST_F(Analytics, TheFunnelReportsEachThresholdOnceAndOneAFrame) {
    Store.Set("game_state_save", R"({"StatisticState":{"TotalTimeInGameInSeconds":45}})");
    StartOnDevice();
    Game.Wait(1);
    EXPECT_TRUE(Reported("Time funnel").empty());

    float& total = Resolve<GameStateProvider>().State().StatisticState.TotalTimeInGameInSeconds;
    // Jumps far past the first threshold. A single frame still sends one event, stamped with its
    // threshold of 60 and not with the total.
    total = 1'000'000;
    Game.Frame();
    EXPECT_EQ(Reported("Time funnel"), std::vector<std::string>{R"({"time stamp":60,"lifetime":0,"fps":60})"});
    Game.Wait(1);
    // Near 1'000'000 a float moves in steps of 0.0625, so adding 1/60 s to it frame by frame would
    // round back to the same value. The clock has to keep such small parts elsewhere to get ahead
    // by a second.
    EXPECT_NEAR(total, 1'000'001, 0.1);
    Game.Restart();
    Game.Wait(1);
    EXPECT_EQ(Reported("Time funnel").size(), 10u);
}

TEST(AnalyticsProviders, OnlyThoseThatHaveStartedOnADeviceSendAnything) {
    const Log::Capture logged;
    const Services::Platform device{.IsEditor = false};
    Services::ServiceJournal journal(device);
    std::string calls;
    const Subscription lines = journal.OnLine.Connect([&](const std::string& line) {
        // Cuts the name out of a line: from behind call":" up to the next quote.
        const std::size_t start = line.find("call") + std::strlen(R"(call":")");
        calls += line.substr(start, line.find('"', start) - start) + ' ';
    });
    const auto callsWhen = [&](bool isEditor, bool facebookFails) {
        Services::LocalAppMetricaSdk appMetrica(journal);
        Services::LocalAmplitudeSdk amplitude(journal);
        Services::LocalFacebookSdk facebook(journal);
        facebook.FailInit = facebookFails;
        AppMetricaAnalyticsProvider(appMetrica, "", isEditor).Send("Event", {}, 0);
        AmplitudeAnalyticsProvider(amplitude, "", isEditor).Send("Event", {}, 0);
        FacebookAnalyticsProvider(facebook, /*sendEvents=*/true, isEditor).Send("Event", {}, 0);
        // Hands over the calls gathered so far and empties the string, so that the next run starts
        // from nothing.
        return std::exchange(calls, {});
    };
    const std::string firstTwo = "Activate ReportEvent SetLogging Init TrackPlayPeriods LogEvent ";
    EXPECT_EQ(callsWhen(true, false), "");
    EXPECT_EQ(callsWhen(false, false), firstTwo + "Init ActivateApp LogAppEvent ");
    // After a failed Init the provider neither activates the app nor sends the event.
    EXPECT_EQ(callsWhen(false, true), firstTwo + "Init ");
    EXPECT_EQ(logged.Infos.back(), "Failed to Initialize the Facebook SDK");
}

TEST(AnalyticsProviders, TheLogGetsEventsOnlyWhileDebugging) {
    const Log::Capture logged;
    AnalyticsSettings settings;
    for (const bool debugging : {false, true}) {
        settings.IsAnalyticsDebugging = debugging;
        LogAnalyticsProvider(settings).Send("Levelup", {{"lvl", 2.0}, {"soft", 7}}, 0);
    }
    EXPECT_THAT(logged.Infos, testing::ElementsAre("LogAnalytics: analytic event Levelup\nlvl : 2\nsoft : 7"));
}

} // namespace
} // namespace Furrow

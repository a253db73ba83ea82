/*
 * Tests how ads are requested, shown, rewarded, counted and retried. The Ads fixture keeps the
 * answers to each request, so a test can ask for an ad, steer the local ads SDK and then compare
 * callbacks, statistics, pause state and reports. Tests that call StartWithAdsLoaded run against
 * that SDK as on a device, while those that call Game.Start get the editor's windows instead.
 * TopUpShop runs the game on altered content to check how a long cool-down is displayed.
 */
#include <deque>

#include "Common/Ads/AdsService.h"
#include "Common/Ads/DisableAdsService.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Services/PauseService.h"
#include "Common/TimeManager.h"
#include "Core/Meta/TopUpShopService.h"
#include "Core/Meta/TopUpShopWindowService.h"
#include "Engine/Base/Random.h"
#include "Engine/Scene/Time.h"
#include "Engine/Services/LocalAdsSdk.h"
#include "Support/DeviceTest.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

using Services::AdError;
using Services::LocalAdFormat;
using Outcome = LocalAdFormat::Outcome;

class Ads : public DeviceTest {
protected:
    // Counts calls instead of keeping flags, so a callback that runs twice is noticed.
    struct Answers {
        int Rewards = 0;
        int Failures = 0;
    };

    // The short wait gives the first loads time to finish before a test changes Ready.
    void StartWithAdsLoaded() {
        StartOnDevice();
        Game.Wait(0.1);
    }
    // The callbacks hold a reference to the new entry in Requests and may run long after this
    // returns.
    AdsData NewRequest() {
        Answers& answers = Requests.emplace_back();
        return {.Source = "Test",
                .ItemId = "thing",
                .OnSuccessfully = [&answers] { ++answers.Rewards; },
                .OnFailed = [&answers] { ++answers.Failures; }};
    }
    // The result is a live reference: its counts go on changing as the ad proceeds.
    const Answers& Request() {
        Resolve<RewardedAdsService>().ShowRewardedIfPossible(NewRequest());
        return Requests.back();
    }
    LocalAdFormat& Rewarded() { return Resolve<Services::LocalAdsSdk>().Rewarded(); }
    LocalAdFormat& Interstitial() { return Resolve<Services::LocalAdsSdk>().Interstitial(); }
    const StatisticState& Statistics() { return Resolve<GameStateProvider>().State().StatisticState; }
    bool IsPaused() { return Resolve<PauseService>().Paused(); }
    // The service holds the data of the ad in progress, so null means that a new one can be shown.
    bool IsSlotTaken() { return Resolve<AdsService>().GetAdsData() != nullptr; }

    // A deque, because adding at its end leaves references to earlier elements valid. In a vector,
    // growth would break the references held by the callbacks and by the tests.
    std::deque<Answers> Requests;
};

// Each row gives the fate of both formats and the counts expected. In the third, no rewarded ad is
// loaded, so an interstitial takes its place: one reward, and both the rewarded and the
// interstitial counters go to 1. In the second, closing early gives neither a reward nor a
// failure.
TEST_F(Ads, EveryWayAnAdCanGoEndsWithTheGameRunning) {
    const std::optional<Outcome> notLoaded;
    const struct {
        std::optional<Outcome> Rewarded, Interstitial;
        int Rewards, Failures, Interstitials, FailedToDisplay;
    } cases[] = {
        {Outcome::Watched, Outcome::Watched, 1, 0, 0, 0},
        {Outcome::ClosedEarly, Outcome::Watched, 0, 0, 0, 0},
        {notLoaded, Outcome::Watched, 1, 0, 1, 0},
        {Outcome::FailsToDisplay, Outcome::Watched, 1, 0, 1, 1},
        {Outcome::FailsToDisplay, Outcome::FailsToDisplay, 0, 1, 0, 1},
        {notLoaded, notLoaded, 0, 1, 0, 0},
    };
    StartWithAdsLoaded();
    for (const auto& test : cases) {
        // Each case makes one request, so the size is the zero-based index of the current row.
        SCOPED_TRACE(Requests.size());
        // Statistics and journal are emptied so that the counts below belong to this case alone.
        Resolve<GameStateProvider>().State().StatisticState = {};
        Journal.clear();
        Rewarded().Ready = test.Rewarded.has_value();
        Rewarded().ShowOutcome = test.Rewarded.value_or(Outcome::NoAnswer);
        Interstitial().Ready = test.Interstitial.has_value();
        Interstitial().ShowOutcome = test.Interstitial.value_or(Outcome::NoAnswer);

        const Answers& answers = Request();
        Game.Wait(0.5);
        // After half a second an ad is still on screen and time stands still. When both formats
        // failed nothing is shown, so time is already running.
        EXPECT_EQ(Time::Scale(), test.Failures ? 1 : 0);
        Game.Wait(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsSlotTaken());
        EXPECT_EQ(Rewarded().Ready, test.Rewarded.has_value()) << "One that was shown is loaded again";
        EXPECT_EQ(Interstitial().Ready, test.Interstitial.has_value());
        // The two waits add up to 0.5 + 1 = 1.5 seconds, most of it spent in the ad when one is
        // shown.
        EXPECT_NEAR(Statistics().TotalTimeInGameInSeconds, 1.5, 0.05) << "Time in an ad counts as played";
        EXPECT_EQ(answers.Rewards, test.Rewards);
        EXPECT_EQ(answers.Failures, test.Failures);
        EXPECT_EQ(Statistics().RewardedAdsCounter, test.Rewards);
        EXPECT_EQ(Statistics().InterstitialAdsCounter, test.Interstitials);
        EXPECT_EQ(Statistics().RewardedFailedToDisplayAdsCounter, test.FailedToDisplay);
        // The attempt is reported once whatever becomes of it; RewardShow is reported only with a
        // reward.
        EXPECT_EQ(Reported("RV_tryshow").size(), 1u);
        EXPECT_EQ(std::ssize(Reported("RewardShow")), test.Rewards);
    }
}

// Runs once with a rewarded ad on screen and once with an interstitial in its place. Requests made
// meanwhile must fail at once, and a failed load must not end the pause that belongs to the ad
// being shown.
TEST_F(Ads, NeitherASecondRequestNorALoadFailureDisturbsTheAdOnScreen) {
    StartWithAdsLoaded();
    for (const bool asInterstitial : {false, true}) {
        Rewarded().Ready = !asInterstitial;
        const Answers& first = Request();
        Game.Wait(0.2);
        EXPECT_EQ(Request().Failures, 1);
        Resolve<InterstitialAdsService>().ShowInterstitialIfPossible(NewRequest());
        EXPECT_EQ(Requests.back().Failures, 1);
        Rewarded().OnLoadFailed.Raise(AdError::NoFill);
        EXPECT_TRUE(IsPaused());
        Game.Wait(1);
        EXPECT_EQ(first.Rewards, 1);
        EXPECT_FALSE(IsPaused());
    }
    // Only the second round showed an interstitial; the direct requests were turned down and must
    // not add to the count.
    EXPECT_EQ(Interstitial().ShowCount, 1);
}

TEST_F(Ads, FailedLoadsAreRetriedAfterADelayThatDoubles) {
    StartWithAdsLoaded();
    // Retries have to go on while the game is paused, which is why the delays are measured in
    // unscaled time.
    Resolve<PauseService>().StartPause("Test");
    // Every retry fails too, so each one leads to the next, longer delay.
    Rewarded().FailLoads = true;
    const auto secondsToNextLoad = [&] {
        const double start = Time::UnscaledNow();
        const int loads = Rewarded().LoadCount;
        // The limit of 100 seconds leaves room for the longest delay, 64.
        Game.WaitUntil([&] { return Rewarded().LoadCount > loads; }, 100);
        return Math::RoundToInt(Time::UnscaledNow() - start);
    };
    Rewarded().OnLoadFailed.Raise(AdError::NoNetwork);
    // The delay doubles from 2 up to 64 seconds and then stays there, hence 64 twice.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), delay);
    // A successful load puts the delay back to its first value.
    Rewarded().OnLoaded.Raise();
    EXPECT_EQ(secondsToNextLoad(), 2);
}

// Raises the SDK's notices in random order, mixed with requests and frames. Two rules must hold
// throughout: the game is paused only while an ad holds the slot, and a request gets at most one
// answer.
TEST_F(Ads, NoOrderOfNoticesDoublesARewardOrLeavesTheGamePaused) {
    StartWithAdsLoaded();
    // The fixed seed makes a failing round repeatable.
    RandomSource random(11);
    LocalAdFormat* formats[] = {&Rewarded(), &Interstitial()};
    // With NoAnswer the formats send no outcome by themselves, so the notices come from the switch
    // below.
    for (LocalAdFormat* format : formats) format->ShowOutcome = Outcome::NoAnswer;
    for (int round = 0; round < 400; ++round) {
        for (int step = 0; step < 12; ++step) {
            LocalAdFormat& format = *formats[random.Range(0, 2)];
            switch (random.Range(0, 8)) {
            case 0: format.Ready = !format.Ready; break;
            case 1: format.OnLoadFailed.Raise(AdError::NoFill); break;
            case 2: format.OnDisplayFailed.Raise(AdError::Unspecified); break;
            case 3: format.OnHidden.Raise(); break;
            case 4: Rewarded().OnRewardReceived.Raise(); break;
            case 5: Game.Frame(); break;
            // Two of the eight values, 6 and 7, end up here, so requests are twice as likely as
            // any other step.
            default: Request();
            }
            ASSERT_TRUE(IsSlotTaken() || !IsPaused()) << round;
        }
        // Whatever is on screen is closed in the end.
        for (LocalAdFormat* format : formats) format->OnHidden.Raise();
        ASSERT_FALSE(IsPaused() || IsSlotTaken()) << round;
    }
    int rewards = 0;
    for (const Answers& answers : Requests) {
        ASSERT_LE(answers.Rewards + answers.Failures, 1);
        rewards += answers.Rewards;
    }
    // Guards against a run in which so few ads were rewarded that the checks above prove little.
    EXPECT_GT(rewards, 100);
    EXPECT_EQ(Statistics().RewardedAdsCounter, rewards);
}

TEST_F(Ads, TheTimesOfTheLastShowsAndTheMarkThatAdsAreOffAreSaved) {
    StartWithAdsLoaded();
    // An interstitial stands in for the rewarded ad, which is why both show times are expected
    // below.
    Rewarded().Ready = false;
    Request();
    Game.Wait(1.5);
    int notices = 0;
    const Subscription disabled = Resolve<DisableAdsService>().OnAdsDisabled.Connect([&] { ++notices; });
    // Setting false changes nothing and must give no notice, so only the step to true is counted.
    for (const bool off : {false, true}) Resolve<DisableAdsService>().SetDisableAds(off);
    EXPECT_EQ(notices, 1);

    Game.Restart(100);
    EXPECT_TRUE(Resolve<DisableAdsService>().DisableAds());
    const std::int64_t now = TimeManager::Timestamp();
    EXPECT_EQ(AdsHelper::GetAdsDeltaLastTime(Statistics().LastRewardedShowTime, now), 100);
    EXPECT_EQ(AdsHelper::GetAdsDeltaLastTime(Statistics().LastInterstitialShowTime, now), 100);
    // A long gap is capped: a timestamp of 1 lies far more than 999 seconds back and still gives
    // 999. A timestamp of 0 gives 0.
    EXPECT_EQ(AdsHelper::GetAdsDeltaLastTime(1, now), 999);
    EXPECT_EQ(AdsHelper::GetAdsDeltaLastTime(0, now), 0);
}

// Tries the same offer three times: with no ad loaded, with one closed early, and with one watched
// to the end. The offer stays open after the first two, and the coins are unchanged.
TEST_F(Ads, AnOfferCoolsDownOnlyOnceItsAdHasBeenWatched) {
    StartWithAdsLoaded();
    Rewarded().Ready = Interstitial().Ready = false;
    Play("tap TopUp\ntap ad_coins/Buy\nwait 1.5");
    Rewarded().Ready = true;
    Rewarded().ShowOutcome = Outcome::ClosedEarly;
    Play("tap ad_coins/Buy\nwait 1.5");
    EXPECT_EQ(Count("coin"), 20);

    Rewarded().ShowOutcome = Outcome::Watched;
    Play("tap ad_coins/Buy\nwait 1.5\nexpect-visible RewardsWindow");
    // Calls the service directly, past the button, so the cool-down itself must refuse. The
    // attempts reported therefore stay at three.
    Resolve<TopUpShopService>().TryBuy(&Resolve<TopUpShopWindowService>().ItemInfos().front());
    EXPECT_EQ(Reported("RV_tryshow").size(), 3u);
    EXPECT_THAT(Reported("RewardShow"),
                testing::ElementsAre(testing::EndsWith(R"("source":"TopUp","item id":"ad_coins"})")));
}

// The second round fails if the first ad leaves the slot taken or its window open.
TEST_F(Ads, InTheEditorOkEndsTheAdSoThatTheNextOneIsShownToo) {
    Game.Start();
    for (int ad = 1; ad <= 2; ++ad) {
        SCOPED_TRACE(ad);
        const Answers& answers = Request();
        Play("wait 0.5\nexpect-text \"Tap OK to take the reward\"");
        Player.Tap("Ok");
        EXPECT_EQ(answers.Rewards, 1);
        EXPECT_EQ(answers.Failures, 0);
        EXPECT_FALSE(IsSlotTaken());
    }
    EXPECT_EQ(Statistics().RewardedAdsCounter, 2);
}

TEST_F(Ads, TheEditorsInterstitialIsAWindowThatCompletesWhenClosed) {
    Game.Start();
    Resolve<InterstitialAdsService>().ShowInterstitialIfPossible(NewRequest());
    Play("wait 0.5\nexpect-text \"No ad is shown\"");
    EXPECT_FALSE(IsPaused());
    Player.Tap("Close");
    // For an interstitial, OnSuccessfully means that it ran to its end.
    EXPECT_EQ(Requests.back().Rewards, 1);
    EXPECT_EQ(Statistics().InterstitialAdsCounter, 1);
    // Asked for directly, an interstitial does not count as a rewarded ad, unlike one that stands
    // in for it.
    EXPECT_EQ(Statistics().RewardedAdsCounter, 0);
    EXPECT_FALSE(IsSlotTaken());
}

// The content is built once and kept in a static, so the reference stays valid for fixtures that
// use it. 7200 seconds are 120 minutes.
const Resources& ContentWithACoolDownOfTwoHours() {
    static const auto content =
        ContentWith("Settings/TopUpShopConfig", R"("AdsReloadTime": 1800)", R"("AdsReloadTime": 7200)");
    return *content;
}

class TopUpShop : public GameTest {
protected:
    TopUpShop() : GameTest(ContentWithACoolDownOfTwoHours()) {}
};

// A few seconds into the cool-down, 7200 seconds have become 119 minutes and fifty-odd seconds.
// Matching only "119:5" leaves the last digit free, so the exact frame does not matter, and it
// would fail if hours were split off.
TEST_F(TopUpShop, ACoolDownOfHoursIsShownInMinutes) {
    Game.Start();
    Play("tap TopUp\ntap ad_gems/Buy\nwait 0.3\ntap Ok\nclose-popups\nwait 1\ntap TopUp\n"
         "expect-text \"119:5\"\nexpect-hidden ad_gems/Buy");
}

} // namespace
} // namespace Furrow

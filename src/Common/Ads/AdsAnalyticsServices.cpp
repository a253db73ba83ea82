/*
 * Turns the notices of the ad services into saved counters, show times and an analytics event. The
 * constructors connect the handlers, which write straight into the `StatisticState` of the game
 * state. An interstitial that replaced a rewarded ad reaches both classes, so it raises the
 * rewarded counter as well as the interstitial one.
 */
#include "Common/Ads/AdsAnalyticsServices.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/TimeManager.h"

namespace Furrow {
namespace {

/// A saved counter may hold anything, so this must not overflow.
void CountOneMoreAd(int& counter) { counter = Math::ToInt(counter + 1.0); }

} // namespace

RewardedAdsAnalyticsService::RewardedAdsAnalyticsService(GameStateProvider& gameState, ProxyAnalyticsService& analytics,
                                                         RewardedAdsService& rewarded,
                                                         InterstitialAdsService& interstitial)
    : _gameState(gameState), _analytics(analytics) {
    _subscriptions += rewarded.OnAdsCompleted.Connect([this](const AdsData& request) { OnRewardedShow(request); });
    _subscriptions += interstitial.OnAdsCompleted.Connect([this](const AdsData& request) {
        // Ordinary interstitials arrive through the same signal and must not count as rewarded
        // shows.
        if (request.AdsType == AdsType::InterstitialInsteadRewarded) OnRewardedShow(request);
    });
    // A failed display only raises its own counter: the last show time stays as it was, and no
    // analytics event is sent.
    _subscriptions += rewarded.OnAdsFailedToDisplay.Connect([this](const AdsData&) {
        CountOneMoreAd(_gameState.State().StatisticState.RewardedFailedToDisplayAdsCounter);
    });
}

// Both completion signals end here, so a replaced rewarded ad is reported with the same source and
// item as a real one.
void RewardedAdsAnalyticsService::OnRewardedShow(const AdsData& request) {
    StatisticState& statistics = _gameState.State().StatisticState;
    CountOneMoreAd(statistics.RewardedAdsCounter);
    statistics.LastRewardedShowTime = TimeManager::Timestamp();
    _analytics.RewardShow(request.Source, request.ItemId);
}

InterstitialAdsAnalyticsService::InterstitialAdsAnalyticsService(GameStateProvider& gameState,
                                                                 InterstitialAdsService& interstitial)
    : _gameState(gameState) {
    _completions = interstitial.OnAdsCompleted.Connect([this](const AdsData& request) {
        const std::int64_t now = TimeManager::Timestamp();
        UpdateInterstitialAdsCounterAnalytics(request, now);
        // Written after the counter update, so during that call the state still holds the time of
        // the previous show.
        _gameState.State().StatisticState.LastInterstitialShowTime = now;
    });
}

void InterstitialAdsAnalyticsService::UpdateInterstitialAdsCounterAnalytics(const AdsData&, std::int64_t) {
    // The type of the request is not looked at: plain and replacement interstitials each add one.
    CountOneMoreAd(_gameState.State().StatisticState.InterstitialAdsCounter);
}

} // namespace Furrow

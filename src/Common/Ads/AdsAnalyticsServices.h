/*
 * Declares two listeners that live beside the ad services and keep the ad statistics of the saved
 * game. They act only on signals, so they must be constructed before the first ad ends, and they
 * stop counting once disposed.
 */
#pragma once

#include <cstdint>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class GameStateProvider;
class InterstitialAdsService;
class ProxyAnalyticsService;
class RewardedAdsService;
struct AdsData;

/// Counts and reports rewarded shows. An interstitial that stood in for one counts too.
class RewardedAdsAnalyticsService final : public Di::IDisposable {
public:
    RewardedAdsAnalyticsService(GameStateProvider& gameState, ProxyAnalyticsService& analytics,
                                RewardedAdsService& rewarded, InterstitialAdsService& interstitial);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnRewardedShow(const AdsData& request);

    GameStateProvider& _gameState;
    ProxyAnalyticsService& _analytics;
    // Holds the connections to completed rewarded ads, completed interstitials and failed rewarded
    // displays, so that `Dispose` drops them together.
    Subscriptions _subscriptions;
};

/// Counts interstitials of every kind.
class InterstitialAdsAnalyticsService final : public Di::IDisposable {
public:
    InterstitialAdsAnalyticsService(GameStateProvider& gameState, InterstitialAdsService& interstitial);

    // Changes only the counter; the show time is written by the completion handler that calls
    // this.
    void UpdateInterstitialAdsCounterAnalytics(const AdsData& request, std::int64_t time);
    void Dispose() override { _completions.Reset(); }

private:
    GameStateProvider& _gameState;
    Subscription _completions;
};

} // namespace Furrow

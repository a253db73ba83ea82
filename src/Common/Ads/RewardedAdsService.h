#pragma once

#include "Common/Ads/AdLoader.h"
#include "Common/Ads/AdsData.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class ProxyAnalyticsService;

/// Shows a rewarded ad for whoever asks, or has an interstitial shown in its place.
class RewardedAdsService final : public Di::IDisposable {
public:
    RewardedAdsService(AdsService& ads, ICoroutineRunner& runner, ProxyAnalyticsService& analytics);

    /// While another request is in progress this one fails, and that one goes on.
    void ShowRewardedIfPossible(const AdsData& request);
    /// Grants the reward, once however often it is called. The request lasts until the ad is dismissed.
    void CompleteRewardedVideo();
    void DismissedRewardedVideo();

    void Dispose() override;

    Signal<> OnFakeAdsActivated;
    Signal<const AdsData&> OnAdsActivated;
    Signal<const AdsData&> OnAdsCompleted;
    Signal<const AdsData&> OnAdsDismissed;
    Signal<const AdsData&> OnAdsActivationFailed;
    Signal<const AdsData&> OnAdsFailedToDisplay;
    Signal<const AdsData&> OnTryInterstitial;

private:
    /// The slot is shared with interstitials, so its being taken does not say that the request is this service's.
    enum class Stage { Idle, Showing, Rewarded };

    void OnSDKInitialized();
    void OnDisplayFailed(Services::AdError error);
    /// It empties the slot, so give it a copy and never the request that is held there.
    void ReactOnActivationFailed(const AdsData& request);
    void EndRequest();

    AdsService& _ads;
    ProxyAnalyticsService& _analytics;
    AdLoader _loader;
    Stage _stage = Stage::Idle;
    Subscription _sdkInitialized;
    Subscriptions _sdkNotices;
};

} // namespace Furrow

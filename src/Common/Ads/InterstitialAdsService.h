#pragma once

#include <optional>

#include "Common/Ads/AdLoader.h"
#include "Common/Ads/AdsData.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class RewardedAdsService;

class InterstitialAdsService final : public Di::IDisposable {
public:
    InterstitialAdsService(AdsService& ads, ICoroutineRunner& runner);

    /// While another request is in progress this one fails, and that one goes on.
    void ShowInterstitialIfPossible(const AdsData& request);
    void CompleteInterstitial();

    void Dispose() override;

    Signal<> OnFakeAdsActivated;
    Signal<const AdsData&> OnAdsActivated;
    Signal<const AdsData&> OnAdsCompleted;
    Signal<const AdsData&> OnAdsFailedToDisplay;
    Signal<> OnShowAdsNotReadyTooltip;

private:
    void OnSDKInitialized();
    void OnDisplayFailed(Services::AdError error);
    /// The request of the interstitial on screen, given out once. The slot stays taken.
    std::optional<AdsData> TakeShownRequest();

    AdsService& _ads;
    AdLoader _loader;
    bool _isShowing = false;
    Subscription _sdkInitialized;
    Subscriptions _sdkNotices;
};

/// Tries a request that no rewarded ad could serve once more, as an interstitial.
class ActivateInterstitialInsteadRewardedService final : public Di::IDisposable {
public:
    ActivateInterstitialInsteadRewardedService(RewardedAdsService& rewarded, InterstitialAdsService& interstitial);

    void Dispose() override { _tries.Reset(); }

private:
    Subscription _tries;
};

} // namespace Furrow

/*
 * Shows one interstitial at a time, and tells the requester and the listeners how it ended.
 * `ShowInterstitialIfPossible` puts the request in the slot of `AdsService`; the SDK's notice, or
 * the fake window, later ends it and frees the slot. `_isShowing` marks the request in that shared
 * slot as belonging to this service.
 */
#include "Common/Ads/InterstitialAdsService.h"

#include "Common/Ads/AdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Engine/Base/Names.h"

namespace Furrow {

// The unit id is read from the settings here, so they must be loaded before this is constructed.
InterstitialAdsService::InterstitialAdsService(AdsService& ads, ICoroutineRunner& runner)
    : _ads(ads), _loader(ads, runner, ads.Sdk().Interstitial(), ads.InterstitialAdUnitId(),
                         {"Interstitial", "Interstitial start loading:"}),
      _sdkInitialized(ads.OnSDKInitialized.Connect([this] { OnSDKInitialized(); })) {}

void InterstitialAdsService::Dispose() {
    _sdkInitialized.Reset();
    _sdkNotices.Clear();
    _loader.Stop();
}

void InterstitialAdsService::OnSDKInitialized() {
    Services::IAdFormat& ad = _ads.Sdk().Interstitial();
    // Keeps a repeated initialisation from connecting the handlers twice.
    _sdkNotices.Clear();
    _sdkNotices += ad.OnRevenuePaid.Connect([this] { _ads.DebugLog("Interstitial revenue paid"); });
    _sdkNotices += ad.OnDisplayFailed.Connect([this](Services::AdError error) { OnDisplayFailed(error); });
    _sdkNotices += ad.OnHidden.Connect([this] {
        _ads.DebugLog("OnInterstitialDismissedEvent");
        CompleteInterstitial();
    });
    _loader.Start();
}

void InterstitialAdsService::ShowInterstitialIfPossible(const AdsData& request) {
    _ads.DebugLog("ShowInterstitialIfPossible");
    if (!_loader.IsReady() || _ads.GetAdsData()) {
        request.NotifyFailure();
        return OnShowAdsNotReadyTooltip.Raise();
    }
    _ads.SetAdsData(request);
    // Set before `Show`, so that an answer given inside that call finds its request.
    _isShowing = true;
    // This returns before `OnAdsActivated`, so a fake interstitial does not start the ad pause.
    if (_ads.IsEditor()) return OnFakeAdsActivated.Raise();
    _loader.Show();
    // An SDK that has answered inside the call will not answer again, and nothing would end the pause.
    if (_isShowing) OnAdsActivated.Raise(request);
}

void InterstitialAdsService::CompleteInterstitial() {
    const std::optional<AdsData> request = TakeShownRequest();
    if (!request) return;
    request->NotifySuccess();
    OnAdsCompleted.Raise(*request);
    // Freed only after the callback and the listeners have run. A request made from inside them is
    // refused, where otherwise this line would wipe it.
    _ads.SetAdsData(std::nullopt);
    _loader.Load();
}

void InterstitialAdsService::OnDisplayFailed(Services::AdError error) {
    if (const std::optional<AdsData> request = TakeShownRequest()) {
        // Raised before the requester's callback, so the ad pause is already over when that runs.
        OnAdsFailedToDisplay.Raise(*request);
        request->NotifyFailure();
        _ads.SetAdsData(std::nullopt);
    }
    _ads.DebugLog("Interstitial failed to display with error code: " + EnumName(error));
    // Asks for a new ad even when no request was waiting for the failed one.
    _loader.Load();
}

std::optional<AdsData> InterstitialAdsService::TakeShownRequest() {
    // The exchange clears the mark on the first call. If both a failure and a hide arrive for one
    // ad, the second gets nothing, and the requester is answered once.
    if (!std::exchange(_isShowing, false) || !_ads.GetAdsData()) return std::nullopt;
    return _ads.GetAdsData()->Copy();
}

ActivateInterstitialInsteadRewardedService::ActivateInterstitialInsteadRewardedService(
    RewardedAdsService& rewarded, InterstitialAdsService& interstitial)
    : _tries(rewarded.OnTryInterstitial.Connect([&interstitial](AdsData request) {
          // The request is taken by value, so the new type stays in this copy. It is what makes
          // the analytics count the show as a rewarded one.
          request.AdsType = AdsType::InterstitialInsteadRewarded;
          interstitial.ShowInterstitialIfPossible(request);
      })) {}

} // namespace Furrow

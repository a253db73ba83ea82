/*
 * Runs one rewarded request at a time through the slot in AdsService, with `_stage` marking the
 * request there as this service's own. A request is stored, shown by the loader, paid out on the
 * SDK's reward notice and ended when the ad is dismissed, at which point the next ad is loaded.
 * Where no ad can be shown, the slot is freed and the request is then offered through
 * OnTryInterstitial.
 */
#include "Common/Ads/RewardedAdsService.h"

#include "Common/Ads/AdsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Engine/Base/Names.h"

namespace Furrow {

RewardedAdsService::RewardedAdsService(AdsService& ads, ICoroutineRunner& runner, ProxyAnalyticsService& analytics)
    : _ads(ads), _analytics(analytics),
      _loader(ads, runner, ads.Sdk().Rewarded(), ads.RewardedAdUnitId(), {"Rewarded ad", "LoadRewardedAd"}),
      _sdkInitialized(ads.OnSDKInitialized.Connect([this] { OnSDKInitialized(); })) {}

void RewardedAdsService::Dispose() {
    _sdkInitialized.Reset();
    _sdkNotices.Clear();
    _loader.Stop();
}

void RewardedAdsService::OnSDKInitialized() {
    Services::IAdFormat& ad = _ads.Sdk().Rewarded();
    // Without this, a second initialization notice would leave two handlers on each SDK signal.
    _sdkNotices.Clear();
    _sdkNotices += ad.OnDisplayed.Connect([this] { _ads.DebugLog("Rewarded ad displayed"); });
    _sdkNotices += ad.OnClicked.Connect([this] { _ads.DebugLog("Rewarded ad clicked"); });
    _sdkNotices += ad.OnRevenuePaid.Connect([this] { _ads.DebugLog("Rewarded ad revenue paid"); });
    _sdkNotices += ad.OnDisplayFailed.Connect([this](Services::AdError error) { OnDisplayFailed(error); });
    _sdkNotices += ad.OnRewardReceived.Connect([this] {
        _ads.DebugLog("Rewarded ad received reward");
        CompleteRewardedVideo();
    });
    _sdkNotices += ad.OnHidden.Connect([this] {
        _ads.DebugLog("OnRewardedAdDismissedEvent");
        DismissedRewardedVideo();
    });
    _loader.Start();
}

void RewardedAdsService::ShowRewardedIfPossible(const AdsData& request) {
    _ads.DebugLog("ShowRewardedIfPossible");
    // Sent ahead of the checks, so refused requests are counted as well.
    _analytics.TryShowRewardShow(request.Source, request.ItemId);
    if (_ads.GetAdsData()) return request.NotifyFailure();
    if (!_loader.IsReady()) return ReactOnActivationFailed(request);

    // Slot and stage are set before Show, because the SDK may answer inside that call, and the
    // handlers ignore a notice that finds the stage Idle or the slot empty.
    _ads.SetAdsData(request);
    _stage = Stage::Showing;
    if (_ads.IsEditor()) return OnFakeAdsActivated.Raise();
    _ads.DebugLog("ShowRewardedVideo for source = " + request.Source);
    _loader.Show();
    // An SDK that has answered inside the call will not answer again, and nothing would end the pause.
    if (_stage == Stage::Showing) OnAdsActivated.Raise(request);
}

void RewardedAdsService::CompleteRewardedVideo() {
    AdsData* held = _ads.GetAdsData();
    if (_stage != Stage::Showing || !held) return;
    // The stage moves on before anyone is notified, so a repeated call, even one made from inside
    // NotifySuccess, stops at the check above.
    _stage = Stage::Rewarded;
    const AdsData request = held->Copy();
    held->Clear();
    request.NotifySuccess();
    OnAdsCompleted.Raise(request);
}

void RewardedAdsService::DismissedRewardedVideo() {
    if (_stage == Stage::Idle || !_ads.GetAdsData()) return;
    const AdsData request = _ads.GetAdsData()->Copy();
    _loader.Load();
    OnAdsDismissed.Raise(request);
    // The slot stays taken while the listeners run, so a new request made from one of them is
    // refused.
    EndRequest();
}

void RewardedAdsService::OnDisplayFailed(Services::AdError error) {
    _ads.DebugLog("Rewarded ad failed to display with error code: " + EnumName(error));
    // Once it has paid out there is nothing to fall back for.
    if (_stage == Stage::Rewarded) return DismissedRewardedVideo();
    if (_stage == Stage::Showing && _ads.GetAdsData()) {
        const AdsData request = _ads.GetAdsData()->Copy();
        OnAdsFailedToDisplay.Raise(request);
        ReactOnActivationFailed(request);
    }
    _loader.Load();
}

void RewardedAdsService::ReactOnActivationFailed(const AdsData& request) {
    OnAdsActivationFailed.Raise(request);
    // Comes between the two signals because whoever answers OnTryInterstitial needs the slot free.
    EndRequest();
    OnTryInterstitial.Raise(request);
}

void RewardedAdsService::EndRequest() {
    _stage = Stage::Idle;
    _ads.SetAdsData(std::nullopt);
}

} // namespace Furrow

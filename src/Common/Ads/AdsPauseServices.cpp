/*
 * Keeps the game paused between the signal that an ad has started and a signal that it has ended.
 * The base class does the connecting, while each derived constructor picks the key and the
 * signals.
 */
#include "Common/Ads/AdsPauseServices.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Services/PauseService.h"

namespace Furrow {

// `_key` is only a view, so its text must outlive the service. Both derived classes pass static
// constants.
AdsPauseService::AdsPauseService(PauseService& pause, std::string_view key, Notice& start,
                                 std::initializer_list<Notice*> ends)
    : _pause(pause), _key(key) {
    _subscriptions += start.Connect([this](const AdsData&) { _pause.StartPause(_key); });
    for (Notice* end : ends) _subscriptions += end->Connect([this](const AdsData&) { _pause.StopPause(_key); });
}

void AdsPauseService::Dispose() {
    _subscriptions.Clear();
    // The ad may still be up, and with the connections gone no signal would end its pause.
    _pause.StopPause(_key);
}

RewardedAdsPauseService::RewardedAdsPauseService(PauseService& pause, RewardedAdsService& ads)
    : AdsPauseService(pause, RewardedVideoPauseKey, ads.OnAdsActivated,
                      {&ads.OnAdsActivationFailed, &ads.OnAdsCompleted, &ads.OnAdsDismissed}) {}

// Hiding an interstitial raises `OnAdsCompleted`, so no separate dismissal signal is needed here.
InterstitialAdsPauseService::InterstitialAdsPauseService(PauseService& pause, InterstitialAdsService& ads)
    : AdsPauseService(pause, InterstitialVideoPauseKey, ads.OnAdsActivated,
                      {&ads.OnAdsFailedToDisplay, &ads.OnAdsCompleted}) {}

} // namespace Furrow

/*
 * Answers ad requests with fake windows. Each service waits for `OnFakeAdsActivated`, opens its
 * window, and turns the player's tap into the same calls that end a real ad.
 */
#include "Common/Ads/FakeAdsServices.h"

#include "Common/Ads/FakeAdsWindows.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/UI/UIMainService.h"

namespace Furrow {

FakeRewardedAdsService::FakeRewardedAdsService(RewardedAdsService& ads, UIMainService& windows)
    : _ads(ads), _windows(windows), _activations(ads.OnFakeAdsActivated.Connect([this] { ShowFakeWindow(); })) {}

void FakeRewardedAdsService::ShowFakeWindow() {
    // An open window keeps the callbacks it has, and a further activation is ignored.
    if (_windows.IsOpen<FakeRewardedAdsWindow>()) return;
    auto* window = _windows.Get<FakeRewardedAdsWindow>();
    // With no window nobody could answer, so the request is ended as dismissed at once.
    if (!window) return _ads.DismissedRewardedVideo();
    // Captures the ad service and not `this`, so the window's callback does not depend on this
    // object.
    const auto watch = [&ads = _ads] {
        ads.CompleteRewardedVideo();
        // A real ad is hidden after it has paid out, which frees the slot for the next.
        ads.DismissedRewardedVideo();
    };
    window->SetContent(watch, [&ads = _ads] { ads.DismissedRewardedVideo(); });
    window->Show();
}

FakeInterstitialAdsService::FakeInterstitialAdsService(InterstitialAdsService& ads, UIMainService& windows)
    : _ads(ads), _windows(windows), _activations(ads.OnFakeAdsActivated.Connect([this] { ShowFakeWindow(); })) {}

void FakeInterstitialAdsService::ShowFakeWindow() {
    if (_windows.IsOpen<FakeInterstitialAdsWindow>()) return;
    auto* window = _windows.Get<FakeInterstitialAdsWindow>();
    if (!window) return;
    // Closing counts as completion, just as hiding does for a real interstitial.
    window->SetContent([&ads = _ads] { ads.CompleteInterstitial(); });
    window->Show();
}

} // namespace Furrow

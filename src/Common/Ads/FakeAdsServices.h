#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

/// In the editor these answer a request with a fake window, which ends it as the SDK would.
namespace Furrow {

class InterstitialAdsService;
class RewardedAdsService;
class UIMainService;

class FakeRewardedAdsService final : public Di::IDisposable {
public:
    FakeRewardedAdsService(RewardedAdsService& ads, UIMainService& windows);

    void ShowFakeWindow();
    void Dispose() override { _activations.Reset(); }

private:
    RewardedAdsService& _ads;
    UIMainService& _windows;
    Subscription _activations;
};

class FakeInterstitialAdsService final : public Di::IDisposable {
public:
    FakeInterstitialAdsService(InterstitialAdsService& ads, UIMainService& windows);

    void ShowFakeWindow();
    void Dispose() override { _activations.Reset(); }

private:
    InterstitialAdsService& _ads;
    UIMainService& _windows;
    Subscription _activations;
};

} // namespace Furrow

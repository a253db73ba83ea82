/*
 * Starts the ad SDK with the values of the settings asset, and passes on the news that it is
 * ready. `InterstitialAdsService` waits for `OnSDKInitialized` before it loads anything, so it
 * must be connected before the SDK answers.
 */
#include "Common/Ads/AdsService.h"

#include "Common/Ads/AdsSettings.h"
#include "Engine/Base/Names.h"
#include "Engine/Services/AdsSdk.h"
#include "Engine/Services/Platform.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void AdsService::Initialize() {
    // Connected before `Initialize` is called, so an SDK that answers inside that call is still
    // heard.
    _sdkInitialized = _sdk.OnInitialized.Connect([this](Services::ConsentDialogState consent) {
        DebugLog("Ads SDK initialized. Consent dialog state: " + EnumName(consent));
        OnSDKInitialized.Raise();
    });
    _sdk.SetTestDeviceAdvertisingIds(Settings().TestDevices);
    _sdk.SetSdkKey(Settings().SdkKey);
    _sdk.Initialize();
}

const std::string& AdsService::RewardedAdUnitId() const { return Settings().Android_RewardedAdUnitId; }

const std::string& AdsService::InterstitialAdUnitId() const { return Settings().Android_InterstitialAdUnitId; }

const std::string& AdsService::BannerAdUnitId() const { return Settings().Android_BannerAdUnitId; }

bool AdsService::IsEditor() const { return _platform.IsEditor; }

void AdsService::DebugLog(std::string_view line) const {
    if (Settings().IsAdsDebugging) Log::Write(Log::Level::Info, line);
}

// Looked up on each call and dereferenced unchecked, so the settings must be loaded before any
// method that reads them is used.
const AdsSettings& AdsService::Settings() const { return *_assets.Settings().AdsSettings; }

} // namespace Furrow

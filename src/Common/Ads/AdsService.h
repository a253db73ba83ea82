#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Common/Ads/AdsData.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AdsSettings;
class AssetProvider;

namespace Services {
class IAdsSdk;
struct Platform;
} // namespace Services

/// Starts the ad SDK, and holds the one request that is in progress.
class AdsService final : public Di::IInitializable {
public:
    AdsService(AssetProvider& assets, Services::IAdsSdk& sdk, const Services::Platform& platform)
        : _assets(assets), _sdk(sdk), _platform(platform) {}

    void Initialize() override;

    /// Null while the slot is empty. No ad is shown while it is not.
    AdsData* GetAdsData() { return _adsData ? &*_adsData : nullptr; }
    void SetAdsData(std::optional<AdsData> request) { _adsData = std::move(request); }

    const std::string& RewardedAdUnitId() const;
    const std::string& InterstitialAdUnitId() const;
    const std::string& BannerAdUnitId() const;
    Services::IAdsSdk& Sdk() const { return _sdk; }
    bool IsEditor() const;
    /// Logs while `IsAdsDebugging` is on.
    void DebugLog(std::string_view line) const;

    Signal<> OnSDKInitialized;

private:
    const AdsSettings& Settings() const;

    AssetProvider& _assets;
    Services::IAdsSdk& _sdk;
    const Services::Platform& _platform;
    std::optional<AdsData> _adsData;
    Subscription _sdkInitialized;
};

} // namespace Furrow

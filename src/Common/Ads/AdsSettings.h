#pragma once

#include <string>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow {

/// Neither the key nor a unit id may ever reach a log.
class AdsSettings final : public Asset {
public:
    bool IsAdsDebugging = false;
    bool AdsDisabled = false;
    std::string SdkKey;
    /// Advertising ids.
    std::vector<std::string> TestDevices;
    // NOLINTBEGIN(readability-identifier-naming): the platform is set apart from the kind of ad.
    std::string IOS_RewardedAdUnitId;
    std::string IOS_InterstitialAdUnitId;
    std::string IOS_BannerAdUnitId;
    std::string Android_RewardedAdUnitId;
    std::string Android_InterstitialAdUnitId;
    std::string Android_BannerAdUnitId;
    // NOLINTEND(readability-identifier-naming)

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Furrow {

enum class AdsType { None, Rewarded, InterstitialInsteadRewarded, Interstitial };

/// A request to show an ad.
struct AdsData {
    /// Where it comes from, and what it is for. Both go to analytics.
    std::string Source{};
    std::string ItemId{};
    double Value = 0;
    /// The ad has been watched.
    std::function<void()> OnSuccessfully{};
    /// No ad of any kind could be shown.
    std::function<void()> OnFailed{};
    Furrow::AdsType AdsType = Furrow::AdsType::None;

    void Clear() { *this = {}; }
    AdsData Copy() const { return *this; }

    // A callback that throws is logged, so that it cannot leave the slot taken or the game paused.
    void NotifySuccess() const;
    void NotifyFailure() const;
};

namespace AdsHelper {

/// The whole seconds between two timestamps, at most 999; 0 when there was no previous one.
int GetAdsDeltaLastTime(std::int64_t previous, std::int64_t current);

} // namespace AdsHelper
} // namespace Furrow

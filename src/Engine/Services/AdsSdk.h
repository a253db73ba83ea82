#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Signal.h"

namespace Furrow::Services {

enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
enum class AdError { Unspecified, NoFill, NoNetwork, NotReady };

/// One kind of full-screen ad. Its notices may come in any order, more than once, or inside the call that caused them.
class IAdFormat {
public:
    virtual ~IAdFormat() = default;
    virtual void Load(std::string_view unitId) = 0;
    virtual bool IsReady(std::string_view unitId) const = 0;
    virtual void Show(std::string_view unitId) = 0;

    Signal<> OnLoaded;
    Signal<AdError> OnLoadFailed;
    Signal<> OnDisplayed;
    Signal<AdError> OnDisplayFailed;
    Signal<> OnClicked;
    Signal<> OnRevenuePaid;
    /// Rewarded ads only.
    Signal<> OnRewardReceived;
    Signal<> OnHidden;
};

/// What the game asks of an ad-mediation service. The key and the unit ids must never reach a log.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;
    virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual IAdFormat& Rewarded() = 0;
    virtual IAdFormat& Interstitial() = 0;

    Signal<ConsentDialogState> OnInitialized;
};

} // namespace Furrow::Services

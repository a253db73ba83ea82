#pragma once

#include <initializer_list>
#include <string_view>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class InterstitialAdsService;
class PauseService;
class RewardedAdsService;
struct AdsData;

/// Holds a pause key from the notice that an ad is on screen until any of those that end it.
class AdsPauseService : public Di::IDisposable {
public:
    void Dispose() final;

protected:
    using Notice = Signal<const AdsData&>;

    AdsPauseService(PauseService& pause, std::string_view key, Notice& start, std::initializer_list<Notice*> ends);

private:
    PauseService& _pause;
    std::string_view _key;
    Subscriptions _subscriptions;
};

class RewardedAdsPauseService final : public AdsPauseService {
public:
    static constexpr std::string_view RewardedVideoPauseKey = "RewardedVideoPause";

    RewardedAdsPauseService(PauseService& pause, RewardedAdsService& ads);
};

class InterstitialAdsPauseService final : public AdsPauseService {
public:
    static constexpr std::string_view InterstitialVideoPauseKey = "InterstitialVideoPause";

    InterstitialAdsPauseService(PauseService& pause, InterstitialAdsService& ads);
};

} // namespace Furrow

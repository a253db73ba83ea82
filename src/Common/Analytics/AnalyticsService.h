/*
 * Fans each event out to a set of analytics providers that it creates in Initialize and owns from
 * then on. The assets, platform data and SDKs are held by reference and must outlive it.
 */
#pragma once

#include <memory>
#include <vector>

#include "Common/Analytics/AnalyticsProviders.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AnalyticsEvent;
class AssetProvider;

namespace Services {
struct Platform;
}

/// Hands each event to every provider. One that is sent before `Initialize` is lost.
class AnalyticsService final : public Di::IInitializable {
public:
    // Only stores the references; no SDK is started before Initialize.
    AnalyticsService(AssetProvider& assets, const Services::Platform& platform, Services::IAppMetricaSdk& appMetrica,
                     Services::IAmplitudeSdk& amplitude, Services::IFacebookSdk& facebook)
        : _assets(assets), _platform(platform), _appMetrica(appMetrica), _amplitude(amplitude), _facebook(facebook) {}

    void Initialize() override { InitProviders(); }
    void SendEvent(const AnalyticsEvent& event);

private:
    void InitProviders();

    AssetProvider& _assets;
    const Services::Platform& _platform;
    Services::IAppMetricaSdk& _appMetrica;
    Services::IAmplitudeSdk& _amplitude;
    Services::IFacebookSdk& _facebook;
    // Empty until InitProviders has run, so until then SendEvent loops over nothing.
    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
};

} // namespace Furrow

#pragma once

#include <string_view>

#include "Engine/Services/AnalyticsSdks.h"

/// One provider for each service that events go to. In the editor they stay inactive, and drop every event.
namespace Furrow {

class AnalyticsSettings;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Send(std::string_view name, const Services::AnalyticsProperties& data, int importance) = 0;
};

class AppMetricaAnalyticsProvider final : public IAnalyticsProvider {
public:
    AppMetricaAnalyticsProvider(Services::IAppMetricaSdk& sdk, std::string_view key, bool isEditor);
    void Send(std::string_view name, const Services::AnalyticsProperties& data, int importance) override;

private:
    Services::IAppMetricaSdk& _sdk;
    bool _isActive;
};

class AmplitudeAnalyticsProvider final : public IAnalyticsProvider {
public:
    AmplitudeAnalyticsProvider(Services::IAmplitudeSdk& sdk, std::string_view key, bool isEditor);
    void Send(std::string_view name, const Services::AnalyticsProperties& data, int importance) override;

private:
    Services::IAmplitudeSdk& _sdk;
    bool _isActive;
};

/// Records that the app was opened, and with `sendEvents` passes events on as well.
class FacebookAnalyticsProvider final : public IAnalyticsProvider {
public:
    FacebookAnalyticsProvider(Services::IFacebookSdk& sdk, bool sendEvents, bool isEditor);
    void Send(std::string_view name, const Services::AnalyticsProperties& data, int importance) override;

private:
    void TryActivate();

    Services::IFacebookSdk& _sdk;
    bool _sendEvents;
    bool _isActive = false;
};

/// Writes events to the log while `IsAnalyticsDebugging` is on.
class LogAnalyticsProvider final : public IAnalyticsProvider {
public:
    explicit LogAnalyticsProvider(const AnalyticsSettings& settings) : _settings(settings) {}
    void Send(std::string_view name, const Services::AnalyticsProperties& data, int importance) override;

private:
    const AnalyticsSettings& _settings;
};

} // namespace Furrow

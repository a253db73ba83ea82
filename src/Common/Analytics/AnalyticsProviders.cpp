/*
 * Adapts one common Send call to the analytics SDKs and to the log. AppMetrica and Amplitude are
 * started in their constructors, while Facebook becomes active only once its SDK has initialized,
 * which may be later. The importance argument is ignored by all of them.
 */
#include "Common/Analytics/AnalyticsProviders.h"

#include "Common/Analytics/AnalyticsSettings.h"
#include "Engine/Base/Log.h"

namespace Furrow {

using Services::AnalyticsProperties;

AppMetricaAnalyticsProvider::AppMetricaAnalyticsProvider(Services::IAppMetricaSdk& sdk, std::string_view key,
                                                         bool isEditor)
    : _sdk(sdk), _isActive(!isEditor) {
    if (_isActive) _sdk.Activate(key);
}

void AppMetricaAnalyticsProvider::Send(std::string_view name, const AnalyticsProperties& data, int) {
    if (_isActive) _sdk.ReportEvent(name, Services::ToJson(data));
}

AmplitudeAnalyticsProvider::AmplitudeAnalyticsProvider(Services::IAmplitudeSdk& sdk, std::string_view key,
                                                       bool isEditor)
    : _sdk(sdk), _isActive(!isEditor) {
    if (!_isActive) return;
    // Logging goes off before Init is given the key, which must not reach a log.
    _sdk.SetLogging(false);
    _sdk.Init(key);
    _sdk.TrackPlayPeriods(true);
    Log::Info("Analytics Amplitude init done");
}

void AmplitudeAnalyticsProvider::Send(std::string_view name, const AnalyticsProperties& data, int) {
    if (_isActive) _sdk.LogEvent(name, data);
}

FacebookAnalyticsProvider::FacebookAnalyticsProvider(Services::IFacebookSdk& sdk, bool sendEvents, bool isEditor)
    : _sdk(sdk), _sendEvents(sendEvents) {
    if (isEditor) return;
    if (_sdk.IsInitialized()) {
        TryActivate();
    } else {
        // The callback captures `this`, so the provider has to stay alive until the SDK has
        // answered.
        _sdk.Init([this] { TryActivate(); }, [](bool) {});
    }
}

void FacebookAnalyticsProvider::TryActivate() {
    // Being called back is not taken as success. On failure `_isActive` stays false, and Send goes
    // on dropping events.
    if (!_sdk.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
    _sdk.ActivateApp();
    _isActive = true;
}

void FacebookAnalyticsProvider::Send(std::string_view name, const AnalyticsProperties& data, int) {
    if (_isActive && _sendEvents) _sdk.LogAppEvent(name, data);
}

void LogAnalyticsProvider::Send(std::string_view name, const AnalyticsProperties& data, int) {
    // Read again for each event, so switching the setting takes effect from the next one.
    if (!_settings.IsAnalyticsDebugging) return;
    std::string lines;
    for (const auto& [key, value] : data) lines += fmt::format("\n{} : {}", key, Services::ToText(value));
    Log::Info("LogAnalytics: analytic event {}{}", name, lines);
}

} // namespace Furrow

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// What the game asks of each analytics service. A key must never reach a log.
namespace Furrow::Services {

using AnalyticsValue = std::variant<std::string, int, float, double>;
/// In the order they were added.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A string as it stands, and a number in its shortest exact form.
std::string ToText(const AnalyticsValue& value);
/// One JSON object. A number that JSON cannot hold becomes null.
std::string ToJson(const AnalyticsProperties& properties);

class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    virtual void Activate(std::string_view key) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
};

class IAmplitudeSdk {
public:
    virtual ~IAmplitudeSdk() = default;
    virtual void SetLogging(bool on) = 0;
    virtual void Init(std::string_view key) = 0;
    /// The service's own events for the start and the end of a period of play.
    virtual void TrackPlayPeriods(bool on) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsProperties& properties) = 0;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// `onComplete` is called after a failure too.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool shown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const AnalyticsProperties& properties) = 0;
};

} // namespace Furrow::Services

/*
 * Turns analytics calls into journal lines under each service's own Name, with an event's name as
 * the subject and its properties as JSON data. The three classes share nothing but the journal,
 * which they hold by reference, so it must outlive them. Only the Facebook one keeps state:
 * whether its Init succeeded.
 */
#pragma once

#include "Engine/Services/AnalyticsSdks.h"
#include "Engine/Services/ServiceJournal.h"

/// Stand-ins for the analytics services, which only write to the journal.
namespace Furrow::Services {

class LocalAppMetricaSdk final : public IAppMetricaSdk {
public:
    explicit LocalAppMetricaSdk(ServiceJournal& journal) : _journal(journal) {}

    // The argument stays unnamed and out of the line, since the journal must not be given keys.
    void Activate(std::string_view) override { _journal.Write(Name, "Activate"); }
    void ReportEvent(std::string_view name, std::string_view json) override {
        // The json goes into the line as it is, so it must already be valid JSON.
        _journal.Write(Name, "ReportEvent", name, json);
    }

private:
    static constexpr std::string_view Name = "AppMetrica";

    ServiceJournal& _journal;
};

class LocalAmplitudeSdk final : public IAmplitudeSdk {
public:
    explicit LocalAmplitudeSdk(ServiceJournal& journal) : _journal(journal) {}

    // The empty subject leaves the name out, and the unquoted word becomes a JSON boolean.
    void SetLogging(bool on) override { _journal.Write(Name, "SetLogging", {}, on ? "true" : "false"); }
    void Init(std::string_view) override { _journal.Write(Name, "Init"); }
    void TrackPlayPeriods(bool on) override { _journal.Write(Name, "TrackPlayPeriods", {}, on ? "true" : "false"); }
    void LogEvent(std::string_view name, const AnalyticsProperties& properties) override {
        _journal.Write(Name, "LogEvent", name, ToJson(properties));
    }

private:
    static constexpr std::string_view Name = "Amplitude";

    ServiceJournal& _journal;
};

class LocalFacebookSdk final : public IFacebookSdk {
public:
    explicit LocalFacebookSdk(ServiceJournal& journal) : _journal(journal) {}

    bool FailInit = false;

    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> onComplete, std::function<void(bool)>) override {
        _journal.Write(Name, "Init");
        // Set before onComplete runs, so that the callback can already ask IsInitialized. With
        // FailInit the callback still comes, but IsInitialized gives false.
        _isInitialized = !FailInit;
        onComplete();
    }
    void ActivateApp() override { _journal.Write(Name, "ActivateApp"); }
    void LogAppEvent(std::string_view name, const AnalyticsProperties& properties) override {
        _journal.Write(Name, "LogAppEvent", name, ToJson(properties));
    }

private:
    static constexpr std::string_view Name = "Facebook";

    ServiceJournal& _journal;
    bool _isInitialized = false;
};

} // namespace Furrow::Services

#pragma once

#include "Engine/Services/AdsSdk.h"
#include "Engine/Services/DelayedReplies.h"

namespace Furrow::Services {

class ServiceJournal;

/// Stands in for one kind of ad. It shows nothing; left alone, every ad loads, and is watched to its end.
class LocalAdFormat final : public IAdFormat {
public:
    static constexpr double AdSeconds = 1;

    enum class Outcome { Watched, ClosedEarly, FailsToDisplay, NoAnswer };

    LocalAdFormat(ServiceJournal& journal, std::string_view name, bool rewards)
        : _journal(journal), _name(name), _rewards(rewards) {}

    void Load(std::string_view unitId) override;
    bool IsReady(std::string_view) const override { return Ready; }
    void Show(std::string_view unitId) override;

    // For tests, which may also raise the notices themselves.
    bool Ready = false;
    bool FailLoads = false;
    Outcome ShowOutcome = Outcome::Watched;
    int LoadCount = 0;
    int ShowCount = 0;

private:
    void Play(bool toTheEnd);

    ServiceJournal& _journal;
    std::string _name;
    bool _rewards;
    DelayedReplies _replies;
};

class LocalAdsSdk final : public IAdsSdk {
public:
    explicit LocalAdsSdk(ServiceJournal& journal);

    void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override;
    void SetSdkKey(std::string_view key) override;
    void Initialize() override;
    LocalAdFormat& Rewarded() override { return _rewarded; }
    LocalAdFormat& Interstitial() override { return _interstitial; }

private:
    ServiceJournal& _journal;
    LocalAdFormat _rewarded;
    LocalAdFormat _interstitial;
    DelayedReplies _replies;
};

} // namespace Furrow::Services

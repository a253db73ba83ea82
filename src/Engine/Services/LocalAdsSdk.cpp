/*
 * Answers load, show and start requests by raising signals from replies given to DelayedReplies,
 * after writing each call to the journal. Load sets Ready; Show uses it up and then leads to Play,
 * to a failure notice or, for NoAnswer, to nothing.
 */
#include "Engine/Services/LocalAdsSdk.h"

#include <utility>

#include "Engine/Services/ServiceJournal.h"

namespace Furrow::Services {

void LocalAdFormat::Load(std::string_view) {
    _journal.Write("Ads", "Load", _name);
    ++LoadCount;
    _replies.After(0, [this] {
        // FailLoads is read when the reply runs, and a failed load leaves Ready as it was.
        if (FailLoads) return OnLoadFailed.Raise(AdError::NoFill);
        Ready = true;
        OnLoaded.Raise();
    });
}

void LocalAdFormat::Show(std::string_view) {
    _journal.Write("Ads", "Show", _name);
    ++ShowCount;
    // One load pays for one show: Ready is cleared even when the outcome is a failure or no
    // answer.
    const bool wasReady = std::exchange(Ready, false);
    if (ShowOutcome == Outcome::NoAnswer) return;
    if (wasReady && ShowOutcome != Outcome::FailsToDisplay) return Play(ShowOutcome == Outcome::Watched);
    _replies.After(0, [=, this] { OnDisplayFailed.Raise(wasReady ? AdError::Unspecified : AdError::NotReady); });
}

void LocalAdFormat::Play(bool toTheEnd) {
    _replies.After(0, [this] {
        OnDisplayed.Raise();
        OnRevenuePaid.Raise();
    });
    _replies.After(AdSeconds, [=, this] {
        // Closing early skips the reward alone; the hidden notice still comes, and comes last.
        if (_rewards && toTheEnd) OnRewardReceived.Raise();
        OnHidden.Raise();
    });
}

LocalAdsSdk::LocalAdsSdk(ServiceJournal& journal)
    : _journal(journal), _rewarded(journal, "Rewarded", true), _interstitial(journal, "Interstitial", false) {}

void LocalAdsSdk::SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) {
    _journal.Write("Ads", "SetTestDevices", {}, std::to_string(ids.size()));
}

void LocalAdsSdk::SetSdkKey(std::string_view) { _journal.Write("Ads", "SetSdkKey"); }

void LocalAdsSdk::Initialize() {
    _journal.Write("Ads", "Initialize");
    _replies.After(0, [this] { OnInitialized.Raise(ConsentDialogState::DoesNotApply); });
}

} // namespace Furrow::Services

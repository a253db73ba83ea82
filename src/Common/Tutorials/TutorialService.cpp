/*
 * Keeps a queue of tutorials and at most one current sequence. Each tick first takes the next one
 * from the queue if none is current, then updates the current one, so a new sequence gets its
 * first update in the tick that starts it. On completion it reports the end, runs the callback and
 * clears the sequence. Stopping or clearing tutorials from outside reports no end and runs no
 * callback.
 */
#include "Common/Tutorials/TutorialService.h"

#include <algorithm>

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Analytics/TutorialAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void TutorialService::TutorialSequenceInfo::Clear() {
    Logic->Clear();
    OnCompleted = nullptr;
}

TutorialService::TutorialService(AssetProvider& assets, GameStateProvider& gameState, IConditionService& conditions,
                                 Di::Container& container, TutorialAnalyticsService& tutorialAnalytics,
                                 ProxyAnalyticsService& analytics)
    : _assets(assets), _gameState(gameState), _conditions(conditions), _container(container),
      _tutorialAnalytics(tutorialAnalytics), _analytics(analytics) {}

void TutorialService::StartTutorial(std::string analyticsName, const TutorialSequenceData& data,
                                    std::function<void()> onCompleted) {
    auto logic = data.CreateLogic(*_assets.Settings().TutorialSettings, _conditions, _container);
    _waiting.push_back({std::move(analyticsName), std::move(logic), std::move(onCompleted)});
}

void TutorialService::ForceStopTutorials() {
    // Only the current sequence has a started step to stop; the waiting ones just need clearing.
    if (_current) _current->Logic->ForceStop();
    ClearTutorials();
}

void TutorialService::ClearTutorials() {
    ClearCurrentSequence();
    for (TutorialSequenceInfo& info : _waiting) info.Clear();
    _waiting.clear();
}

void TutorialService::Tick() {
    TryStartNewSequence();
    TryUpdateSequence();
}

// The one place that replaces the current sequence, so that the analytics id changes along with
// it.
void TutorialService::SetCurrentSequence(std::optional<TutorialSequenceInfo> info) {
    _current = std::move(info);
    _tutorialAnalytics.SetSequenceId(CurrentSequenceAnalyticsName());
}

void TutorialService::ClearCurrentSequence() {
    // Cleared before it is destroyed, so that its steps can drop their subscriptions.
    if (_current) _current->Clear();
    SetCurrentSequence(std::nullopt);
}

void TutorialService::TryStartNewSequence() {
    if (_current || _waiting.empty()) return;
    SetCurrentSequence(std::move(_waiting.front()));
    _waiting.pop_front();
    // Steps are created only now, so a tutorial that is cleared while waiting never makes any.
    _current->Logic->SetupSteps();
    _current->Logic->StartFirstStep();
    ReportStartOnce(_current->AnalyticsName);
}

void TutorialService::ReportStartOnce(const std::string& name) {
    std::vector<std::string>& reported = _gameState.State().TutorialState.SendStartSequenceAnalyticsEvents;
    // The list lives in the game state, so a tutorial started again under the same name is not
    // reported twice.
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
    _analytics.StartTutorialSequence(name);
    reported.push_back(name);
}

void TutorialService::TryUpdateSequence() {
    if (!_current) return;
    _current->Logic->DoUpdate(Time::DeltaTime());
    // A sequence without steps is completed here in the very tick that started it.
    if (!_current->Logic->IsCompleted()) return;
    // Reported before the callback, which may leave no current sequence to take the name from.
    _analytics.EndTutorialSequence(_current->AnalyticsName);
    // Taken out first, since the callback may clear the tutorials, and itself with them.
    if (const auto onCompleted = std::exchange(_current->OnCompleted, nullptr)) onCompleted();
    // Does no harm if the callback has already cleared the sequence. A tutorial that the callback
    // queued starts in the next tick.
    ClearCurrentSequence();
}

} // namespace Furrow

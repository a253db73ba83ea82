#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Tutorials/TutorialSequence.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class ProxyAnalyticsService;
class TutorialAnalyticsService;

/// Runs tutorials one at a time, in the order they were asked for, and reports them to analytics.
class TutorialService final : public Di::ITickable, public Di::IDisposable {
public:
    struct TutorialSequenceInfo {
        std::string AnalyticsName;
        std::unique_ptr<TutorialSequence> Logic;
        std::function<void()> OnCompleted;

        void Clear();
    };

    TutorialService(AssetProvider& assets, GameStateProvider& gameState, IConditionService& conditions,
                    Di::Container& container, TutorialAnalyticsService& tutorialAnalytics,
                    ProxyAnalyticsService& analytics);

    /// Queues it; it starts in a later tick. The data has to outlive it.
    void StartTutorial(std::string analyticsName, const TutorialSequenceData& data, std::function<void()> onCompleted);
    void ForceStopTutorials();
    void ClearTutorials();

    /// Null while none runs.
    const TutorialSequenceInfo* CurrentSequence() const { return _current ? &*_current : nullptr; }
    std::string CurrentSequenceAnalyticsName() const { return _current ? _current->AnalyticsName : ""; }
    bool HasTutorial() const { return _current || !_waiting.empty(); }

    void Tick() override;
    void Dispose() override { ClearTutorials(); }

private:
    void SetCurrentSequence(std::optional<TutorialSequenceInfo> info);
    void ClearCurrentSequence();
    void TryStartNewSequence();
    void ReportStartOnce(const std::string& name);
    void TryUpdateSequence();

    AssetProvider& _assets;
    GameStateProvider& _gameState;
    IConditionService& _conditions;
    Di::Container& _container;
    TutorialAnalyticsService& _tutorialAnalytics;
    ProxyAnalyticsService& _analytics;
    std::optional<TutorialSequenceInfo> _current;
    std::deque<TutorialSequenceInfo> _waiting;
};

} // namespace Furrow

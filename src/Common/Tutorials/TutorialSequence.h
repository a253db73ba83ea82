/*
 * Holds the state of one running tutorial: the steps it owns and an index into them. The data,
 * settings, condition service and container are held by reference and must outlive it.
 */
#pragma once

#include <string_view>

#include "Common/Tutorials/TutorialSettings.h"

namespace Furrow {

/// Walks through the steps of one tutorial.
class TutorialSequence {
public:
    TutorialSequence(const TutorialSequenceData& data, const TutorialSettings& settings, IConditionService& conditions,
                     Di::Container& container)
        : _data(data), _settings(settings), _conditionService(conditions), _container(container) {}

    void SetupSteps();
    void StartFirstStep();
    void DoUpdate(float deltaTime);
    void ForceStop();
    void Clear();
    // The empty list needs its own test, since the index is still -1 then and -1 >= 0 fails.
    bool IsCompleted() const { return _steps.empty() || _currentStepIndex >= StepCount(); }

private:
    // Signed, so that comparing it with an index of -1 works.
    int StepCount() const { return static_cast<int>(_steps.size()); }
    /// Null outside the list.
    TutorialStep* StepAt(int index) const;
    bool IsAvailable(int index) const;
    void StartStep(int index);
    void ReturnToEarlierStep();
    void MoveOn();
    void DebugLog(std::string_view before, int index, std::string_view after = {}) const;

    const TutorialSequenceData& _data;
    const TutorialSettings& _settings;
    IConditionService& _conditionService;
    Di::Container& _container;
    // -1 before the first start, then the current step, and `StepCount()` once completed.
    int _currentStepIndex = -1;
    std::vector<std::unique_ptr<TutorialStep>> _steps;
};

} // namespace Furrow

/*
 * Drives a list of steps by index, with at most one started at a time. `SetupSteps` has to come
 * first, then `StartFirstStep`, then `DoUpdate` for each frame until the index passes the end.
 * Each update either ends the sequence by its condition, falls back from a step that became
 * unavailable, or updates the step and moves on when it is completed.
 */
#include "Common/Tutorials/TutorialSequence.h"

#include "Common/Conditions/IConditionService.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"

namespace Furrow {

void TutorialSequence::SetupSteps() {
    // Appends, so a second call would double the steps.
    for (const auto& step : _data.Steps) _steps.push_back(step->CreateLogic(_container));
}

void TutorialSequence::StartFirstStep() {
    if (!_steps.empty()) StartStep(0);
}

void TutorialSequence::DoUpdate(float deltaTime) {
    TutorialStep* step = StepAt(_currentStepIndex);
    if (!step) return;
    if (_data.ForceCompleteCondition && _conditionService.CheckCondition(_data.ForceCompleteCondition.get())) {
        step->Stop();
        // An index equal to the count is what marks the sequence as completed; the remaining steps
        // are never started.
        _currentStepIndex = StepCount();
    } else if (_currentStepIndex > 0 && !step->IsAvailable()) {
        step->Stop();
        ReturnToEarlierStep();
    } else {
        step->DoUpdate(deltaTime);
        if (!step->IsCompleted()) return;
        step->Stop();
        MoveOn();
    }
}

void TutorialSequence::ForceStop() {
    // The index stays where it is, so a stopped sequence does not count as completed.
    if (TutorialStep* step = StepAt(_currentStepIndex)) step->Stop();
}

void TutorialSequence::Clear() {
    for (const auto& step : _steps) {
        if (step) step->Clear();
    }
}

TutorialStep* TutorialSequence::StepAt(int index) const {
    return index >= 0 && index < StepCount() ? _steps[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TutorialSequence::IsAvailable(int index) const { return StepAt(index) && StepAt(index)->IsAvailable(); }

void TutorialSequence::StartStep(int index) {
    _currentStepIndex = index;
    if (TutorialStep* step = StepAt(index)) step->Start();
}

void TutorialSequence::ReturnToEarlierStep() {
    // From step 3, with step 2 unavailable and step 1 available, this starts step 1. If no earlier
    // step is available the index falls to -1, and step 0 starts regardless.
    int index = _currentStepIndex - 1;
    while (index >= 0 && !IsAvailable(index)) --index;
    StartStep(std::max(index, 0));
    DebugLog(index >= 0 ? "Return to previous step: " : "Return to first step: ", _currentStepIndex);
}

void TutorialSequence::MoveOn() {
    const int next = _currentStepIndex + 1;
    if (next == StepCount()) {
        _currentStepIndex = next;
    } else if (IsAvailable(next)) {
        StartStep(next);
        DebugLog("TutorialSequence: Start step: ", next);
    } else {
        DebugLog("TutorialSequence: Next step ", next, "is not available. Start last step.");
        // The step that was just completed and stopped starts over, and the next one is tried
        // again after it completes.
        StartStep(_currentStepIndex);
    }
}

void TutorialSequence::DebugLog(std::string_view before, int index, std::string_view after) const {
    const TutorialStep* step = StepAt(index);
    if (_settings.IsDebugging && step) Log::Info("{}{}{}", before, TypeName(typeid(*step)), after);
}

} // namespace Furrow

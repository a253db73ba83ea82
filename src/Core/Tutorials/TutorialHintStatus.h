/*
 * Splits the goal being pointed at from the markers that show it. Tutorials write to the status
 * service, and the view service listens to its signal and does the switching on its own tick.
 */
#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class ISceneTutorialElementsHolder;

enum class TutorialHintStatus { None, FirstHarvest, FirstSellingProducts, FirstBuySeeds };

/// Which goal the tutorials are pointing at.
class TutorialHintStatusService {
public:
    TutorialHintStatus Status() const { return _status; }
    void StartStatus(TutorialHintStatus status);
    // Goes through StartStatus so that listeners are told of the stop too.
    void StopStatus() { StartStatus(TutorialHintStatus::None); }

    Signal<> OnChanged;

private:
    TutorialHintStatus _status = TutorialHintStatus::None;
};

/// Shows the scene's marker for that goal, and no other.
class TutorialHintStatusViewService final : public Di::IInitializable, public Di::ITickable, public Di::IDisposable {
public:
    TutorialHintStatusViewService(TutorialHintStatusService& status, ISceneTutorialElementsHolder& scene)
        : _status(status), _scene(scene) {}

    void Initialize() override;
    void Tick() override;
    // The handler captures this service, so the subscription must not outlive it.
    void Dispose() override { _changes.Reset(); }

private:
    void UpdateViews();

    TutorialHintStatusService& _status;
    ISceneTutorialElementsHolder& _scene;
    // Set by the signal and cleared by the tick that applies the change.
    bool _changed = false;
    Subscription _changes;
};

} // namespace Furrow

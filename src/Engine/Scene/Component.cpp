/*
 * Turns the node's activity and the component's own switch into Awake, OnEnable, OnDisable and
 * OnDestroy calls. SetEnabled, NotifyDestroyed and the node all go through Refresh, which compares
 * what should run with what does, so a second call without a change does nothing.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {

const std::string& Component::Name() const { return _node->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_node) Refresh();
}

void Component::Destroy() {
    if (_doomed) return;
    _doomed = true;
    Runtime::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object {}", _node->Path());
        return {};
    }
    return Runtime::Current()._routines->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { ++_routineEpoch; }

void Component::WatchTransform() { _node->_watched = true; }

void Component::Refresh() {
    if (!_node->ActiveInHierarchy()) StopAllRoutines();
    if (!_awake && !_destroyed && _node->ActiveInHierarchy()) {
        _awake = true;
        Log::Guard([this] { Awake(); });
    }
    const bool shouldRun = _enabled && !_destroyed && _node->ActiveInHierarchy();
    if (_running == shouldRun) return;
    // Set before the call, so that a Refresh from inside OnEnable or OnDisable compares with the
    // new state.
    _running = shouldRun;
    if (_running) Runtime::Current().Enlist(*this);
    Log::Guard([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (_destroyed) return;
    // Set before Refresh, which then can only disable: it neither wakes nor enables a destroyed
    // component.
    _destroyed = true;
    Refresh();
    if (_awake) Log::Guard([this] { OnDestroy(); });
}

} // namespace Furrow

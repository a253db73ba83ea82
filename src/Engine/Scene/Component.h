#pragma once

#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

class Node;
class Routine;
class RoutineHandle;

/// A piece of behaviour or data on a node. Its constructor takes nothing and must not touch the scene or the
/// runtime, since a template holds components that never wake.
class Component : public Object {
public:
    Node& SceneNode() const { return *_node; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Takes this one component off its node at the end of the frame. Lookups stop finding it at once.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    /// Runs the routine up to its first wait, and the rest in later frames. It ends when this component is destroyed
    /// or its node becomes inactive. On an inactive node it logs an error and does not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active, also for a disabled component. References are in place by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Asks for `OnTransformChanged`.
    void WatchTransform();
    /// The node's world transform or layer has changed since the transform was last read. Only take note here: the
    /// tree is being walked.
    virtual void OnTransformChanged() {}
    /// The node has a new parent, or a new place among its siblings. Only take note here too.
    virtual void OnHierarchyChanged() {}

private:
    friend class Node;
    friend class Runtime;
    friend class RoutineScheduler;
    friend class TreeCopier;

    /// Where a component stands with one of the per-frame calls. The base's version of the call marks it `Unused`,
    /// so a component that does not override it costs nothing from its second frame on.
    enum class Call : unsigned char { Unlisted, Listed, Unused };

    virtual void Update() { _update = Call::Unused; }
    virtual void LateUpdate() { _lateUpdate = Call::Unused; }

    /// Makes the wake, enable and disable calls that the node's activity and the enabled switch ask for.
    void Refresh();
    void NotifyDestroyed();

    Node* _node = nullptr;
    unsigned _routineEpoch = 0;
    Call _update = Call::Unlisted;
    Call _lateUpdate = Call::Unlisted;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _destroyed = false;
};

} // namespace Furrow

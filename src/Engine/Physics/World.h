#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Physics/ContactTracker.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow::Physics {

/// The run's colliders and bodies. A change is only noted as it happens, and taken in before the next query or step,
/// so what stands still costs nothing.
class World final : public RuntimeModule {
public:
    World();

    static World& Current() { return Runtime::Current().Module<World>(); }

    Proxy& ProxyOf(Collider& collider);
    void Invalidate(Collider& collider);
    void Remove(Collider& collider);
    /// For a body that has come, gone or changed its kind.
    void Refit(Rigidbody& body);
    void Ignore(Collider& collider, Collider& other, bool ignore);

    /// The tree, with every change taken in.
    ProxyTree& Synced();

    Signal<const Bounds&, int> OnObstacleChanged;

private:
    void TakeIn(Proxy& proxy);
    void Withdraw(Proxy& proxy);
    /// Tells whatever relies on the collider's place that it is about to change, or just has.
    void Announce(Proxy& proxy);
    void ShowBodies(float fraction);
    void Step();

    ProxyTree _tree;
    Simulation _simulation;
    ContactTracker _contacts;
    std::vector<Ref<Collider>> _stale;
    std::uint64_t _serials = 0;
    Subscriptions _phases;
};

} // namespace Furrow::Physics

/*
 * Keeps the proxy tree, the simulation and the contacts in line with the scene. Changed colliders
 * are queued by Invalidate and taken in together by Synced, which each query and step goes
 * through. TakeIn compares a collider with its proxy and passes on only real changes. Announce
 * tells sleeping bodies and listeners about obstacles that come, go or move.
 */
#include "Engine/Physics/World.h"

#include <algorithm>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Physics {

bool Proxy::Meets(const Proxy& other) const {
    const auto isOther = [&](const Ref<Collider>& ignored) { return ignored.Get() == &other.Owner; };
    return (MeetsLayers & MaskOf(other.Layer)) != 0 && std::none_of(Ignored.begin(), Ignored.end(), isOther);
}

World::World() {
    Runtime& runtime = Runtime::Current();
    _phases += runtime.On(Phase::BeforeFixedSteps).Connect([this] { ShowBodies(1); });
    _phases += runtime.On(Phase::Physics).Connect([this] { Step(); });
    _phases += runtime.On(Phase::AfterFixedSteps).Connect([this] { ShowBodies(Time::FixedStepFraction()); });
}

Proxy& World::ProxyOf(Collider& collider) {
    // Made on first use, so serials follow the order in which colliders first became known here.
    if (!collider._proxy) collider._proxy = std::make_unique<Proxy>(collider, ++_serials);
    return *collider._proxy;
}

void World::Invalidate(Collider& collider) {
    // The flag keeps a collider from being queued twice, however often it moves before the next
    // sync.
    if (!std::exchange(ProxyOf(collider).IsStale, true)) _stale.emplace_back(collider);
}

void World::Remove(Collider& collider) {
    Proxy& proxy = ProxyOf(collider);
    if (!proxy.Leaf) return;
    // Must come before Withdraw, which clears Mover and would make a body's part look like an
    // obstacle.
    Announce(proxy);
    Withdraw(proxy);
    _contacts.Forget(proxy);
    _tree.Remove(proxy);
}

void World::Refit(Rigidbody& body) {
    for (Collider* collider : body.SceneNode().GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->IsActiveAndEnabled()) Invalidate(*collider);
    }
    if (body._motion) {
        _simulation.WakeWithin(body._motion->Reach());
        // Withdraw has to take the part out of the motion, or this loop would not end.
        while (Proxy* part = body._motion->AnyPart()) {
            Withdraw(*part);
            // With no body to move it, it stands in the way from now on.
            Announce(*part);
            Invalidate(part->Owner);
        }
        // Taken off the simulation's list before the motion is freed.
        _simulation.Remove(*body._motion);
        body._motion.reset();
    }
    if (body.IsActiveAndEnabled() && !body.IsKinematic()) body._motion = _simulation.Add(body);
}

void World::Ignore(Collider& collider, Collider& other, bool ignore) {
    Proxy& proxy = ProxyOf(collider);
    // Drops dead entries and any earlier one for the same collider, so ignoring twice leaves one
    // entry.
    std::erase_if(proxy.Ignored, [&](const Ref<Collider>& held) { return !held || held.Get() == &other; });
    if (ignore) proxy.Ignored.emplace_back(other);
    if (proxy.Mover) proxy.Mover->Wake();
    if (proxy.Leaf) _contacts.NoteChange(proxy);
}

ProxyTree& World::Synced() {
    if (_stale.empty()) return _tree;
    for (const Ref<Collider>& collider : _stale) {
        if (!collider) continue;
        Proxy& proxy = ProxyOf(*collider);
        // Cleared for disabled colliders too, or their next Invalidate would queue nothing.
        proxy.IsStale = false;
        if (collider->IsActiveAndEnabled()) TakeIn(proxy);
    }
    _stale.clear();
    _tree.BalanceIfGrown();
    return _tree;
}

void World::TakeIn(Proxy& proxy) {
    Collider& collider = proxy.Owner;
    const Shape shape = collider.WorldShape();
    if (!shape.IsFinite()) return Remove(collider);

    Rigidbody* body = collider.AttachedBody();
    // A trigger keeps its Body but gets no Mover, so it adds nothing solid to the motion.
    Motion* mover = body && !collider.IsTrigger() ? body->_motion.get() : nullptr;
    const int layer = collider.SceneNode().Layer();
    const bool sameRole = proxy.Leaf && proxy.Body == body && proxy.Mover == mover && proxy.Layer == layer &&
                          proxy.IsTrigger == collider.IsTrigger();
    if (sameRole && proxy.Shape == shape) return;

    // Announced here with the old bounds and layer, and again below with the new. Bodies wake at
    // both the place it left and the one it reached.
    if (proxy.Leaf) Announce(proxy);
    if (!sameRole) {
        // Must run while Mover still names the old motion.
        Withdraw(proxy);
        proxy.Body = body;
        proxy.Mover = mover;
        proxy.Layer = layer;
        proxy.MeetsLayers = Layers::Current().CollidingWith(layer);
        proxy.IsTrigger = collider.IsTrigger();
    }
    proxy.Shape = shape;
    proxy.Enclosure = shape.Enclosure();
    if (mover) mover->Fit(proxy);
    _tree.Place(proxy);
    _contacts.NoteChange(proxy);
    Announce(proxy);
}

void World::Withdraw(Proxy& proxy) {
    if (proxy.Mover) proxy.Mover->Drop(proxy);
    proxy.Mover = nullptr;
    proxy.Body = nullptr;
}

void World::Announce(Proxy& proxy) {
    if (!proxy.IsObstacle() || proxy.MeetsLayers == 0) return;
    _simulation.Evict(proxy);
    _simulation.WakeWithin(proxy.Enclosure);
    OnObstacleChanged.Raise(proxy.Enclosure, proxy.Layer);
}

void World::ShowBodies(float fraction) {
    for (Motion* motion : _simulation.Motions()) {
        // Writes to the node are taken first, or Show would overwrite them.
        motion->TakeWrites();
        motion->Show(fraction);
    }
}

void World::Step() {
    ShowBodies(1);
    // When every body sleeps, the touches stay as they were.
    if (_simulation.Step(Synced())) _contacts.UpdateTouches(_simulation);
    ShowBodies(1);
    // Synced again, because showing the bodies may have moved colliders since the step.
    _contacts.UpdateTriggers(Synced());
    // Comes last, once both touches and triggers are up to date.
    _contacts.Notify();
}

} // namespace Furrow::Physics

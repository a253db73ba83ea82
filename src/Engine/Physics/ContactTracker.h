#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Physics/Simulation.h"

namespace Furrow::Physics {

/// Remembers which colliders touch and which lie in triggers, and tells the listeners what has changed.
class ContactTracker {
public:
    /// Only what has changed since the last step is tested against the triggers.
    void NoteChange(Proxy& proxy);
    void Forget(Proxy& proxy);

    void UpdateTriggers(ProxyTree& tree);
    void UpdateTouches(const Simulation& simulation);
    /// Listeners are called last, since they may change anything.
    void Notify();

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };

    struct Event {
        Kind Of;
        Ref<Collider> First;
        Ref<Collider> Second;
        ContactPoint Contact;
    };

    void FindOverlaps(Proxy& proxy, ProxyTree& tree);
    /// Posts the pairs of one ordered list that the other lacks.
    void PostMissing(const std::vector<Touch>& pairs, const std::vector<Touch>& from, Kind kind);
    static void Tell(Collider& collider, Collider& other, Kind kind, ContactPoint contact);

    std::vector<Proxy*> _changed;
    std::vector<Touch> _overlaps;
    std::vector<Touch> _touches;
    std::vector<Touch> _found;
    std::vector<Event> _events;
};

} // namespace Furrow::Physics

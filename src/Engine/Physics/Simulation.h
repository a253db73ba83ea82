#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Motion.h"
#include "Engine/Physics/ProxyTree.h"

namespace Furrow::Physics {

/// An obstacle that a dynamic body is near.
struct Guest {
    Proxy* Of = nullptr;
    std::unique_ptr<btConvexShape> Shape;
    btCollisionObject Object;
    int IdleSteps = 0;
};

/// Two solid colliders that touch. The normal points at the first.
struct Touch {
    Proxy* First;
    Proxy* Second;
    ContactPoint Contact;
};

/// Moves the dynamic bodies. Bullet visits every object of its world in every step, so it is given only those
/// obstacles that a body is near, and a step costs the same on an empty map as on a full one.
class Simulation {
public:
    Simulation();
    ~Simulation();

    std::unique_ptr<Motion> Add(Rigidbody& body);
    void Remove(Motion& motion);
    std::span<Motion* const> Motions() const { return _motions; }

    /// For an obstacle that has changed or gone.
    void Evict(Proxy& proxy);
    void WakeWithin(const Bounds& bounds);

    /// False when every body is asleep, and nothing has changed.
    bool Step(ProxyTree& tree);
    void ListTouches(std::vector<Touch>& touches) const;

private:
    struct Engine;

    void InviteGuests(ProxyTree& tree);
    void Invite(Proxy& proxy);

    std::unique_ptr<Engine> _engine;
    std::vector<Motion*> _motions;
    std::vector<std::unique_ptr<Guest>> _guests;
};

} // namespace Furrow::Physics

/*
 * Steps a Bullet world that holds the dynamic bodies and, as guests, the obstacles near them. Step
 * prepares the motions, invites guests, runs Bullet once and lets the motions take the result;
 * ListTouches then reads the contacts left behind. Inside Bullet's step, contacts between
 * colliders that do not meet are removed before the solver sees them. Motions belong to the caller
 * and are only listed here, while guests are owned here.
 */
#include "Engine/Physics/Simulation.h"

#include <algorithm>

#include "Engine/Scene/Time.h"

namespace Furrow::Physics {
namespace {

// Doubles as a mark: FilteringWorld knows the manifolds of upright bodies by a threshold equal to
// this.
constexpr float LookAhead = 0.2f;
constexpr float TouchingDistance = 0.02f;
// Invite sets the count to 0 and the same pass raises it to 1, so a guest leaves in the 25th
// simulated step in a row that does not invite it.
constexpr int GuestStay = 25;

// The user pointer is a Motion on a body but a Proxy on a guest, so the static flag must be
// checked before the cast.
const Motion* MotionOf(const btCollisionObject& object) {
    return object.isStaticObject() ? nullptr : static_cast<const Motion*>(object.getUserPointer());
}

Proxy& PartOf(const btCollisionObject& object, int index) {
    const Motion* motion = MotionOf(object);
    // Every object that this world adds carries its motion or, when static, its one proxy.
    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
    return motion ? motion->Part(index) : *static_cast<Proxy*>(object.getUserPointer());
}

// Bullet's normal on B points towards A, which makes it point at First.
Touch TouchAt(const btPersistentManifold& manifold, int index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    return {&PartOf(*manifold.getBody0(), point.m_index0),
            &PartOf(*manifold.getBody1(), point.m_index1),
            {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)}};
}

/// An upright body is steered into walls step after step. Its contacts are found ahead of it, so that it stops at
/// the wall and does not sink in and spring back.
class LookAheadDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btPersistentManifold* getNewManifold(const btCollisionObject* first, const btCollisionObject* second) override {
        // The base call sets a threshold of its own, so ours has to come after it.
        btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(first, second);
        for (const Motion* motion : {MotionOf(*first), MotionOf(*second)}) {
            if (motion && motion->KeepsUpright()) manifold->setContactBreakingThreshold(LookAhead);
        }
        return manifold;
    }
};

class FilteringWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet calls this before it solves contacts, so a point removed here pushes nothing.
    void performDiscreteCollisionDetection() override {
        // Points found ahead would outstay the wall's end, and catch the body as it rounds the corner.
        ForEachManifold([](btPersistentManifold& manifold) {
            if (manifold.getContactBreakingThreshold() == LookAhead) manifold.clearManifold();
        });
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        // Bullet filters by body; layers and ignored pairs go by collider.
        ForEachManifold([](btPersistentManifold& manifold) {
            // Removing a point moves the last one into its place. Counting down means that one has
            // already been checked.
            for (int index = manifold.getNumContacts() - 1; index >= 0; --index) {
                const Touch touch = TouchAt(manifold, index);
                if (!touch.First->Meets(*touch.Second)) manifold.removeContactPoint(index);
            }
        });
        // Comes after the filter, so that a contact with an ignored collider cannot hide a real
        // one.
        DropSeams();
    }

    template <class Visit>
    void ForEachManifold(Visit visit) {
        for (int index = 0; index < m_dispatcher1->getNumManifolds(); ++index) {
            visit(*m_dispatcher1->getManifoldByIndexInternal(index));
        }
    }

private:
    // Holds copies, since clearing a manifold would take its points away while they are still
    // being compared.
    struct Approach {
        btPersistentManifold* Manifold;
        const btCollisionObject* Body;
        float Distance;
        /// On the obstacle, and pointing away from it.
        btVector3 Point;
        btVector3 Normal;
    };

    /// Where two pieces of a wall meet, the next piece's edge looks like a corner ahead. It is none, since it does
    /// not stand out from the face that the body is sliding along.
    void DropSeams() {
        _approaches.clear();
        ForEachManifold([this](btPersistentManifold& manifold) {
            if (manifold.getContactBreakingThreshold() != LookAhead || manifold.getNumContacts() != 1) return;
            const btManifoldPoint& at = manifold.getContactPoint(0);
            if (manifold.getBody1()->isStaticObject()) {
                _approaches.push_back(
                    {&manifold, manifold.getBody0(), at.getDistance(), at.getPositionWorldOnB(), at.m_normalWorldOnB});
            } else if (manifold.getBody0()->isStaticObject()) {
                // Here the body is B, so the point is taken on A and the normal is turned round to
                // leave the obstacle.
                _approaches.push_back(
                    {&manifold, manifold.getBody1(), at.getDistance(), at.getPositionWorldOnA(), -at.m_normalWorldOnB});
            }
        });
        for (const Approach& ahead : _approaches) {
            // Say the body slides along a face at distance 0.01 and sees an edge at distance 0.15.
            // If the edge is level with the face, the dot product is 0 and it is dropped; if it
            // stands out by 0.1, it stays. The strict distance test keeps a contact from hiding
            // itself.
            const auto hides = [&](const Approach& face) {
                return face.Body == ahead.Body && face.Distance < ahead.Distance &&
                       face.Normal.dot(ahead.Point - face.Point) < TouchingDistance;
            };
            if (std::any_of(_approaches.begin(), _approaches.end(), hides)) ahead.Manifold->clearManifold();
        }
    }

    std::vector<Approach> _approaches;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

// Each member takes pointers to those above it, so the order matters. The world is destroyed
// first.
struct Simulation::Engine {
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    LookAheadDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    FilteringWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Simulation::Simulation() : _engine(std::make_unique<Engine>()) {
    // Bullet then refreshes the boxes of active objects only, and passes over the sleeping guests.
    _engine->World.setForceUpdateAllAabbs(false);
    // An overlap is undone by moving the bodies apart, not by throwing them.
    _engine->World.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Simulation::~Simulation() {
    // The guests are destroyed before the engine, whose world would otherwise still point at them.
    for (const auto& guest : _guests) _engine->World.removeCollisionObject(&guest->Object);
}

// The caller owns the motion and must call Remove before destroying it, as the list keeps a bare
// pointer.
std::unique_ptr<Motion> Simulation::Add(Rigidbody& body) {
    auto motion = std::make_unique<Motion>(body, _engine->World);
    _motions.push_back(motion.get());
    return motion;
}

void Simulation::Remove(Motion& motion) { std::erase(_motions, &motion); }

// Does nothing for a proxy that is no guest. If the obstacle is still near a body, the next Invite
// builds a new guest from its current shape.
void Simulation::Evict(Proxy& proxy) {
    Guest* guest = std::exchange(proxy.AsGuest, nullptr);
    if (!guest) return;
    // Bullet must let go of the object before the next line frees it.
    _engine->World.removeCollisionObject(&guest->Object);
    std::erase_if(_guests, [&](const auto& held) { return held.get() == guest; });
}

void Simulation::WakeWithin(const Bounds& bounds) {
    const btDbvtVolume volume = ToBullet(bounds);
    for (Motion* motion : _motions) {
        if (!motion->IsAwake() && Intersect(ToBullet(motion->Reach()), volume)) motion->Wake();
    }
}

bool Simulation::Step(ProxyTree& tree) {
    for (Motion* motion : _motions) motion->BeforeStep();
    const bool anyAwake = std::any_of(_motions.begin(), _motions.end(), [](Motion* it) { return it->IsAwake(); });
    if (anyAwake) {
        // Must come before the step, or a body could move into an obstacle that Bullet does not
        // know yet.
        InviteGuests(tree);
        // With 0 substeps Bullet takes one step of exactly this length and keeps no time over.
        _engine->World.stepSimulation(Time::FixedDeltaTime, 0);
    }
    for (Motion* motion : _motions) motion->AfterStep();
    return anyAwake;
}

void Simulation::ListTouches(std::vector<Touch>& touches) const {
    touches.clear();
    _engine->World.ForEachManifold([&](const btPersistentManifold& manifold) {
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            // Points found ahead can lie well off the surface. One at distance 0.1 counts as a
            // touch only if the solver had to push there.
            if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() <= 0) continue;
            touches.push_back(TouchAt(manifold, index));
        }
    });
}

void Simulation::InviteGuests(ProxyTree& tree) {
    // Sleeping bodies invite too, so the ground under them stays while others move.
    for (Motion* motion : _motions) {
        tree.Within(motion->Reach(), [&](Proxy& proxy) {
            if (proxy.IsObstacle() && motion->Meets(proxy)) Invite(proxy);
        });
    }
    // Runs backwards because Evict erases the entry from the list.
    for (std::size_t index = _guests.size(); index-- > 0;) {
        if (++_guests[index]->IdleSteps > GuestStay) Evict(*_guests[index]->Of);
    }
}

void Simulation::Invite(Proxy& proxy) {
    if (!proxy.AsGuest) {
        // Held by pointer, so that its address stays good for Bullet and the proxy as the list
        // grows.
        Guest& guest = *_guests.emplace_back(std::make_unique<Guest>());
        guest.Of = &proxy;
        guest.Shape = MakeBulletShape(proxy.Shape);
        guest.Object.setCollisionShape(guest.Shape.get());
        guest.Object.setWorldTransform(ToBullet(proxy.Shape.Center, proxy.Shape.Rotation));
        guest.Object.setUserPointer(&proxy);
        // Bullet multiplies both sides' values, so these leave the body's own.
        guest.Object.setFriction(1);
        guest.Object.setRestitution(1);
        guest.Object.setActivationState(ISLAND_SLEEPING);
        _engine->World.addCollisionObject(&guest.Object);
        proxy.AsGuest = &guest;
    }
    proxy.AsGuest->IdleSteps = 0;
}

} // namespace Furrow::Physics

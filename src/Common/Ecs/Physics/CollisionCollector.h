#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Engine/Physics/Contacts.h"

namespace Furrow::Physics {
class Rigidbody;
}

namespace Furrow {

class CollisionCollector;

/// One collector's collider entered or left another's trigger. It lasts through the next update pass.
struct PhysicTriggerData {
    enum class Mode { Enter, Exit };

    Mode TriggerMode = Mode::Enter;
    Ref<CollisionCollector> First;
    Ref<CollisionCollector> Other;
    Ref<Physics::Collider> TriggerCollider;
    PackedEntity FirstEntity;
    PackedEntity OtherEntity;

    bool IsValid() const {
        return FirstEntity.IsValid() && OtherEntity.IsValid() && static_cast<bool>(TriggerCollider);
    }
};

/// Two collectors began to touch, at these velocities. It lasts through the next update pass.
struct PhysicCollisionData {
    Ref<CollisionCollector> First;
    Vec3 FirstVel;
    Ref<CollisionCollector> Other;
    Vec3 OtherVel;
    Physics::ContactPoint ContactPoint;
    PackedEntity FirstEntity;
    PackedEntity OtherEntity;

    bool IsValid() const { return FirstEntity.IsValid() && OtherEntity.IsValid(); }
};

/// Turns its node's contacts with other collectors into records.
class CollisionCollector final : public HostEcsComponent, public Physics::IContactListener {
public:
    /// The first body at or under the node; a kinematic one is added when there is none.
    Physics::Rigidbody& RB();
    Vec3 LastVelocity() const { return _lastVelocity; }

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;

private:
    void Update() override;
    void OnTriggerEnter(Physics::Collider& other) override { PostTrigger(PhysicTriggerData::Mode::Enter, other); }
    void OnTriggerExit(Physics::Collider& other) override { PostTrigger(PhysicTriggerData::Mode::Exit, other); }
    void OnCollisionEnter(const Physics::Collision& collision) override;

    void PostTrigger(PhysicTriggerData::Mode mode, Physics::Collider& collider);
    /// The other registered collector that the collider belongs to.
    CollisionCollector* PartnerOwning(const Physics::Collider& collider) const;

    Ref<Physics::Rigidbody> _rb;
    Vec3 _lastVelocity;
};

} // namespace Furrow

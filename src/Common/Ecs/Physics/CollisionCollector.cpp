/*
 * Posts a record when this collector touches another or when a trigger contact between them starts
 * or ends. PartnerOwning first finds the collector on the far side and drops contacts that have
 * none; the record then goes on a new entity in this collector's world.
 */
#include "Common/Ecs/Physics/CollisionCollector.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Furrow {

Physics::Rigidbody& CollisionCollector::RB() {
    // The body is looked up again only while the reference is empty.
    if (!_rb) _rb = SceneNode().GetComponentInChildren<Physics::Rigidbody>();
    if (!_rb) {
        _rb = SceneNode().AddComponent<Physics::Rigidbody>();
        _rb->SetKinematic(true);
    }
    return *_rb;
}

void CollisionCollector::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<RefComponent<CollisionCollector>>(entity).Value = this;
    if (!RB().IsKinematic()) RB().SetVelocity({});
}

void CollisionCollector::Update() {
    // OnCollisionEnter reports this stored value, for both sides, and not the velocity that the
    // body has during the call.
    if (IsEcsInited()) _lastVelocity = RB().Velocity();
}

void CollisionCollector::OnCollisionEnter(const Physics::Collision& collision) {
    CollisionCollector* other = PartnerOwning(collision.Other);
    if (!other) return;
    // If the other collector is told of the same contact, it posts a record too, with First and
    // Other swapped.
    EcsFactory::AddNew(EcsWorld(), PhysicCollisionData{this, _lastVelocity, other, other->_lastVelocity,
                                                       collision.Contact, Entity(), other->Entity()});
}

void CollisionCollector::PostTrigger(PhysicTriggerData::Mode mode, Physics::Collider& collider) {
    CollisionCollector* other = PartnerOwning(collider);
    if (!other) return;
    EcsFactory::AddNew(EcsWorld(), PhysicTriggerData{mode, this, other, collider, Entity(), other->Entity()});
}

CollisionCollector* CollisionCollector::PartnerOwning(const Physics::Collider& collider) const {
    if (!IsEcsInited()) return nullptr;
    auto* other = Helper::GetComponentInParentRecursive<CollisionCollector>(collider.SceneNode());
    // Contacts between colliders of one collector are dropped, and so are those with a collector
    // that is not registered yet, as the record needs an entity from both sides.
    return other && other != this && other->IsEcsInited() ? other : nullptr;
}

} // namespace Furrow

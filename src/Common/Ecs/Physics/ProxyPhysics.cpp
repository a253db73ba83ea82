/*
 * Switches an entity's colliders, or the collisions between two entities, by way of a collider
 * list that is stored on the entity at first use.
 */
#include "Common/Ecs/Physics/ProxyPhysics.h"

#include "Common/Ecs/EcsFactory.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"

namespace Furrow::ProxyPhysics {
namespace {

void SwitchColliders(PackedEntity entity, bool on) {
    for (const auto& collider : GetOrCreateAllColliders(entity).Colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

} // namespace

AllColliders& GetOrCreateAllColliders(PackedEntity entity) {
    if (auto* known = entity.Find<AllColliders>()) return *known;
    // Find treats an empty or stale entity as one without the record, so it is this call that
    // throws for it. The other functions here come through it and need living entities too.
    auto& all = entity.GetOrCreate<AllColliders>();
    // An entity without a node keeps an empty list, and switching its colliders then does nothing.
    if (const Node* node = EcsFactory::NodeOf(entity)) {
        const auto found = node->GetComponentsInChildren<Physics::Collider>();
        all.Colliders.assign(found.begin(), found.end());
    }
    return all;
}

void DisableAllCollides(PackedEntity entity) { SwitchColliders(entity, false); }

// Turns on every listed collider that still exists, even one that was off before
// DisableAllCollides.
void EnableAllCollides(PackedEntity entity) { SwitchColliders(entity, true); }

void IgnoreInternalCollisions(PackedEntity entity) { SetCollisionsIgnored(entity, entity, true); }

void SetCollisionsIgnored(PackedEntity first, PackedEntity second, bool ignored) {
    const auto& others = GetOrCreateAllColliders(second).Colliders;
    for (Physics::Collider* collider : GetOrCreateAllColliders(first).Colliders) {
        for (Physics::Collider* other : others) {
            // Both sides may be the same entity, as in IgnoreInternalCollisions, so a collider is
            // not paired with itself: three colliders give six calls, each pair in both orders.
            if (collider && other && collider != other) Physics::IgnoreCollision(*collider, *other, ignored);
        }
    }
}

void MakeIgnoreCollisionRequest(PackedEntity first, PackedEntity second, float seconds) {
    SetCollisionsIgnored(first, second, true);
    // The collisions are ignored from this moment; the record notes for how long. A start of 10
    // and a duration of 2 mean until 12.
    EcsFactory::AddNew(first.World(), TimedIgnoreCollision{seconds, Time::Now(), first, second});
}

} // namespace Furrow::ProxyPhysics

#pragma once

#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Ref.h"

namespace Furrow::Physics {
class Collider;
}

namespace Furrow {

/// The colliders at and under the entity's node, as they were when first asked for.
struct AllColliders {
    std::vector<Ref<Physics::Collider>> Colliders;
};

/// Two entities that pass through each other for a while.
struct TimedIgnoreCollision {
    float Duration = 0;
    double StartTime = 0;
    PackedEntity First;
    PackedEntity Second;
};

namespace ProxyPhysics {

AllColliders& GetOrCreateAllColliders(PackedEntity entity);
void DisableAllCollides(PackedEntity entity);
void EnableAllCollides(PackedEntity entity);
void IgnoreInternalCollisions(PackedEntity entity);
void SetCollisionsIgnored(PackedEntity first, PackedEntity second, bool ignored);
void MakeIgnoreCollisionRequest(PackedEntity first, PackedEntity second, float seconds);

} // namespace ProxyPhysics

} // namespace Furrow

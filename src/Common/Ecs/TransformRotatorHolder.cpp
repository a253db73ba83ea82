/*
 * Stores the rotator found in the node's subtree on the entity; with none found, it logs the
 * node's path and adds no holder.
 */
#include "Common/Ecs/TransformRotatorHolder.h"

#include "Common/TransformRotator.h"
#include "Common/Utils/Helper.h"

namespace Furrow {

void TransformRotatorHolderComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    if (auto* rotator = SceneNode().GetComponentInChildren<TransformRotator>()) {
        world.GetOrAdd<TransformRotatorHolder>(entity).TransformRotator = rotator;
    } else {
        Log::Error("TransformRotator not found. Path = {}", Helper::GetPathInScene(SceneNode()));
    }
}

} // namespace Furrow

/*
 * Gives an entity a link to the animator found through its node.
 */
#include "Common/Ecs/Animators/AnimatorHolder.h"

#include "Common/Utils/Helper.h"
#include "Engine/Animation/Animator.h"

namespace Furrow {

void AnimatorHolderComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    if (auto* animator = SceneNode().GetComponentInChildren<Animation::Animator>()) {
        world.GetOrAdd<AnimatorHolder>(entity).Animator = animator;
    } else {
        // The entity gets no new AnimatorHolder in this case, so a filter on that record passes it
        // by.
        Log::Error("Animator not found. Path = {}", Helper::GetPathInScene(SceneNode()));
    }
}

} // namespace Furrow

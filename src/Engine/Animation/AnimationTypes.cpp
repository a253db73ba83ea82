/*
 * Adds the animation module's content types to a registry in one call; a new type of this kind
 * joins the list here.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Spinner.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow::Animation {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, ParticleSystem, Spinner>();
}

} // namespace Furrow::Animation

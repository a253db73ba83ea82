/*
 * Forwards animation calls to an animator and can fire chosen triggers while clearing the rest.
 */
#include "Common/Ecs/Animators/AnimatorProvider.h"

#include "Common/Utils/ListHelper.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void DefaultAnimatorProvider::PlayAnimation(std::string_view state) { _animator->Play(state); }

void DefaultAnimatorProvider::SetIntegerParameter(std::string_view name, int value) {
    _animator->SetInteger(name, value);
}

void DefaultAnimatorProvider::SetTrigger(std::string_view name) { _animator->SetTrigger(name); }

void DefaultAnimatorProvider::Fields(FieldVisitor& field) { field("Animator", _animator); }

void ProxyAnimator::SetTriggerAndResetOtherTriggers(Animation::Animator& animator, std::string_view name) {
    SetTriggerAndResetOtherTriggers(animator, std::vector{name});
}

void ProxyAnimator::SetTriggerAndResetOtherTriggers(Animation::Animator& animator,
                                                    const std::vector<std::string_view>& names) {
    // The walk goes over the animator's own parameters, so a name that it doesn't have is skipped
    // silently. With triggers Run, Jump and Hit and the names {Jump}, Jump is set while Run and
    // Hit are reset; an empty list resets all three.
    for (const auto& parameter : animator.Parameters()) {
        // Parameters of other kinds keep their values.
        if (parameter.Type != Animation::AnimatorParameterType::Trigger) continue;
        if (Helper::Contains(names, parameter.Name)) {
            animator.SetTrigger(parameter.Name);
        } else {
            animator.ResetTrigger(parameter.Name);
        }
    }
}

} // namespace Furrow

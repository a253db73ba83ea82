/*
 * Turns the progress of a tool's animation into two flags that the tool systems poll. The end flag
 * has two sources, the clip's own event and the state behaviour, so a use also ends when a
 * transition cuts the clip short.
 */
#include "Core/Interactions/Tools/ToolAnimation.h"

#include "Engine/Scene/Node.h"

namespace Furrow {

void ToolAnimationEventReceiver::OnAnimationEvent(std::string_view name) {
    if (name == "Use") Use();
    if (name == "EndUse") EndUse();
}

void EndToolAnimationBehaviour::OnStateUpdate(Animation::Animator& animator, const Animation::AnimatorState& state) {
    // Sends the end once per entry into the state. A transition to a state of the same name does
    // not count as leaving.
    if (_wasSendExit || !animator.IsInTransition() || animator.NextState()->Name == state.Name) return;
    if (auto* receiver = animator.SceneNode().GetComponent<ToolAnimationEventReceiver>()) receiver->EndUse();
    _wasSendExit = true;
}

} // namespace Furrow

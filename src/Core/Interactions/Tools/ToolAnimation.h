#pragma once

#include "Engine/Animation/Animator.h"

namespace Furrow {

/// Stands beside a tool's animator, and keeps its events "Use" and "EndUse" for the tool systems.
class ToolAnimationEventReceiver final : public Component, public Animation::IAnimationEventListener {
public:
    void Use() { WasUse = true; }
    void EndUse() { WasEndUse = true; }
    void OnAnimationEvent(std::string_view name) override;

    bool WasUse = false;
    bool WasEndUse = false;
};

/// On a tool's use state: ends the use as the animator begins to leave for another state.
class EndToolAnimationBehaviour final : public Animation::StateBehaviour {
public:
    void OnStateEnter(Animation::Animator&, const Animation::AnimatorState&) override { _wasSendExit = false; }
    void OnStateUpdate(Animation::Animator& animator, const Animation::AnimatorState& state) override;

private:
    bool _wasSendExit = false;
};

} // namespace Furrow

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow::Animation {

class AnimationClip;
class Animator;
struct AnimatorState;

/// Code attached to a state. Every animator has copies of its own, so a behaviour may keep fields.
class StateBehaviour : public ContentObject {
public:
    /// When the fade into the state begins, also when the state restarts.
    virtual void OnStateEnter(Animator&, const AnimatorState&) {}
    /// Every frame between enter and exit. However short the fade out of the state, one update sees it.
    virtual void OnStateUpdate(Animator&, const AnimatorState&) {}
    virtual void OnStateExit(Animator&, const AnimatorState&) {}
};

enum class AnimatorParameterType { Trigger, Int };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;

    void Fields(FieldVisitor& field);
};

struct AnimatorTransition {
    std::string To;
    /// The parameter that must have the value `Is`; a set trigger is 1. Empty for no condition.
    std::string When;
    int Is = 1;
    /// The share of its clip that the state must have played first.
    std::optional<float> ExitTime;
    /// Seconds of cross-fade.
    float Duration = 0.15f;

    void Fields(FieldVisitor& field);
};

struct AnimatorState {
    std::string Name;
    /// With none, the state holds the rest pose and counts as one second long.
    const AnimationClip* Clip = nullptr;
    float Speed = 1;
    std::vector<AnimatorTransition> Transitions;
    std::vector<std::unique_ptr<StateBehaviour>> Behaviours;

    float ClipLength() const;
    void Fields(FieldVisitor& field);
};

/// The states that an animator moves between. It starts in the first.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    /// These lead out of every state but their own destination, and also break into a fade.
    std::vector<AnimatorTransition> AnyState;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    void Fields(FieldVisitor& field) override;

private:
    void Check(FieldVisitor& field, const std::vector<AnimatorTransition>& transitions) const;
};

} // namespace Furrow::Animation

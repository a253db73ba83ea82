#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"

namespace Furrow::Animation {

class AnimatedPose;

/// For a component that wants the events of the animator on its own node.
class IAnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationEventListener() = default;
};

/// Plays a controller's clips on the nodes at and below its own. Disabling it puts them back at rest, and it starts
/// again from the first state. An unknown state or parameter logs a warning and changes nothing.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// A cross-fade of no length. Both do nothing while disabled.
    void Play(std::string_view state);
    /// The fade lasts that share of the current state. A fade into a state that is playing, or being left, restarts it.
    void CrossFade(std::string_view state, float normalizedDuration);

    std::span<const AnimatorParameter> Parameters() const;
    /// The trigger stays set until a transition uses it or the animator is disabled.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetInteger(std::string_view name, int value);
    /// 1 for a set trigger.
    int GetInteger(std::string_view name) const;

    /// During a fade, the state being left. Null while disabled.
    const AnimatorState* CurrentState() const { return _current.State; }
    bool IsInTransition() const { return _next.State != nullptr; }
    /// Where the transition leads; null when there is none.
    const AnimatorState* NextState() const { return _next.State; }

    void Fields(FieldVisitor& field) override;

private:
    friend class AnimatorRunner;

    struct Playing {
        const AnimatorState* State = nullptr;
        /// Seconds of the clip, counted on through its loops.
        double Time = 0;
        /// Events up to here have fired. Starts below 0, so that an event at 0 does.
        double EventTime = -1;
        /// False once the state has been told of its exit.
        bool Entered = false;
    };
    using Notice = void (StateBehaviour::*)(Animator&, const AnimatorState&);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void AdvanceState(Playing& playing, float seconds);
    void RaiseEvent(std::string_view name);
    void FollowTransitions();
    bool TryFollow(const AnimatorTransition& transition, const Playing& from, bool mayRestart);
    void BeginFade(const AnimatorState& state, float seconds);
    void FinishFade();
    void Leave(Playing& playing);
    void Notify(const AnimatorState& state, Notice notice);
    void ApplyPose();
    std::size_t IndexOf(const AnimatorState& state) const;
    const AnimatorState* StateToPlay(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;

    const AnimatorController* _controller = nullptr;
    bool _unscaledTime = false;

    std::unique_ptr<AnimatedPose> _pose;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behavioursByState;
    std::vector<int> _values;
    Playing _current;
    Playing _next;
    float _fadeTime = 0;
    float _fadeLength = 0;
    bool _fadeSeen = false;
    /// Counts changes of state, by which a step notices that a callback has made one.
    unsigned _changes = 0;
    bool _listed = false;
};

} // namespace Furrow::Animation

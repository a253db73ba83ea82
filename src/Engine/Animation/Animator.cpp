/*
 * Plays a controller's states once a frame. A shared runner advances the listed animators; each
 * step moves time on, raises clip events, follows transitions, updates behaviours and then writes
 * the pose. One slot holds the current state and a second the state being faded in, which moves
 * into the first when the fade ends. Callbacks may start fades or disable the animator in the
 * middle of a step, so slots are set before callbacks run and a change counter reveals what they
 * did.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/AnimatedPose.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Animation {

/// Moves every enabled animator on once a frame.
class AnimatorRunner final : public RuntimeModule {
public:
    AnimatorRunner() : _frame(Runtime::Current().On(Phase::Animators).Connect([this] { Run(); })) {}

    // The flag keeps an animator that is disabled and enabled again between two frames from being
    // listed twice.
    void Add(Animator& animator) {
        if (!std::exchange(animator._listed, true)) _animators.emplace_back(animator);
    }

private:
    void Run() {
        // Disabled animators are dropped here and not when they are disabled, so a callback cannot
        // shrink the list during the loop below.
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            if (animator) animator->_listed = animator->IsActiveAndEnabled();
            return !animator || !animator->_listed;
        });
        // Callbacks may enable further animators and so grow the list. Those wait for the next
        // frame, and indices stay valid where iterators might not.
        const std::size_t count = _animators.size();
        for (std::size_t index = 0; index < count; ++index) {
            Animator* animator = _animators[index];
            // A callback of an earlier animator may have destroyed or disabled this one since the
            // list was cleaned.
            if (!animator || !animator->CurrentState()) continue;
            animator->Advance(animator->_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
    }

    std::vector<Ref<Animator>> _animators;
    Subscription _frame;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldVisitor& field) {
    field("Controller", _controller);
    field("UnscaledTime", _unscaledTime);
}

void Animator::Awake() {
    if (!_controller) return;
    _pose = std::make_unique<AnimatedPose>(SceneNode(), *_controller);
    _values.resize(_controller->Parameters.size());
    for (const AnimatorState& state : _controller->States) {
        // Added in the order of the controller's states, so that a state's index also finds its
        // behaviours.
        auto& copies = _behavioursByState.emplace_back();
        for (const auto& original : state.Behaviours) {
            copies.emplace_back(static_cast<StateBehaviour*>(original->MakeAnother().release()));
            CopyFields<ContentObject>(*copies.back(), *original);
        }
    }
}

void Animator::OnEnable() {
    if (!_controller) return;
    Runtime::Current().Module<AnimatorRunner>().Add(*this);
    // Set before the notice, so that a behaviour can already start a fade from its enter callback.
    _current = {.State = &_controller->States.front(), .Entered = true};
    Notify(*_current.State, &StateBehaviour::OnStateEnter);
}

void Animator::OnDisable() {
    if (!_controller) return;
    ++_changes;
    // Both slots are emptied before the exits are told. A behaviour that calls Play on its way out
    // then finds no current state, and nothing starts. Raising the counter also stops an event
    // loop that may be running.
    Playing current = std::exchange(_current, {});
    Playing next = std::exchange(_next, {});
    _pose->Rest();
    // Integer parameters keep their values while the animator is disabled; only triggers are
    // cleared.
    for (std::size_t index = 0; index < _values.size(); ++index) {
        if (_controller->Parameters[index].Type == AnimatorParameterType::Trigger) _values[index] = 0;
    }
    Leave(current);
    Leave(next);
}

void Animator::Play(std::string_view state) { CrossFade(state, 0); }

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    if (const AnimatorState* found = StateToPlay(state)) {
        // During a fade the share is taken of the state being faded in. A share of 0.25 of a 2
        // second clip at speed 2 gives 0.25 seconds.
        const AnimatorState& from = _next.State ? *_next.State : *_current.State;
        BeginFade(*found, normalizedDuration * from.ClipLength() / from.Speed);
    }
}

const AnimatorState* Animator::StateToPlay(std::string_view name) const {
    if (!_current.State) return nullptr;
    const AnimatorState* state = _controller->FindState(name);
    if (!state) Log::Warning("The animator of {} has no state \"{}\"", SceneNode().Path(), name);
    return state;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    if (!_controller) return {};
    return _controller->Parameters;
}

int Animator::ParameterIndex(std::string_view name) const {
    if (const AnimatorParameter* parameter = _controller ? _controller->FindParameter(name) : nullptr) {
        return static_cast<int>(parameter - _controller->Parameters.data());
    }
    Log::Warning("The animator of {} has no parameter \"{}\"", SceneNode().Path(), name);
    return -1;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = ParameterIndex(name);
    if (index < 0) return;
    // It may not have woken yet.
    _values.resize(_controller->Parameters.size());
    _values[static_cast<std::size_t>(index)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = ParameterIndex(name);
    // Before Awake there are no values unless one has been set, and a parameter reads as 0.
    return index < 0 || _values.empty() ? 0 : _values[static_cast<std::size_t>(index)];
}

// With steps of 0.1 seconds, a fade of 0.15 that begins in one step stands at 0.1 after the next
// and 0.2 after the second, and is finished at the start of the third.
void Animator::Advance(float seconds) {
    // A fade ends before the step that follows its last, so that the behaviours get to see even the shortest.
    if (_next.State && _fadeSeen && _fadeTime >= _fadeLength) FinishFade();
    _fadeTime += seconds;
    AdvanceState(_current, seconds);
    AdvanceState(_next, seconds);
    // An event listener may have disabled the animator during the two calls above, which leaves no
    // current state.
    if (_current.State) FollowTransitions();
    _fadeSeen = true;
    if (_current.Entered) Notify(*_current.State, &StateBehaviour::OnStateUpdate);
    if (_next.Entered) Notify(*_next.State, &StateBehaviour::OnStateUpdate);
    if (_current.State) ApplyPose();
}

void Animator::AdvanceState(Playing& playing, float seconds) {
    // Skips an empty slot, and also a state that has been told of its exit, whose time then stands
    // still.
    if (!playing.Entered) return;
    playing.Time += seconds * playing.State->Speed;
    const AnimationClip* clip = playing.State->Clip;
    if (!clip || clip->Events.empty()) return;

    const double from = std::exchange(playing.EventTime, playing.Time);
    const double to = playing.Time;
    // The first step starts from -1, which would otherwise count as a loop before the first.
    const int firstLoop = clip->Loop ? std::max(0, Math::FloorToInt(from / clip->Length)) : 0;
    const int lastLoop = clip->Loop ? Math::FloorToInt(to / clip->Length) : 0;
    // A listener may replace the state that `playing` refers to, so the loop works on local copies
    // and raises nothing more once the counter has moved.
    const unsigned changes = _changes;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip->Events) {
            const double time = loop * static_cast<double>(clip->Length) + event.Time;
            // The start is left out and the end included, so no event fires twice. In a looping
            // clip of length 1 with an event at 0.25, a step from 0.9 to 1.3 tests 0.25 and 1.25
            // and raises only the second.
            if (time > from && time <= to && changes == _changes) RaiseEvent(event.Name);
        }
    }
}

void Animator::RaiseEvent(std::string_view name) {
    for (IAnimationEventListener* listener : SceneNode().GetComponents<IAnimationEventListener>()) {
        Log::Guard([&] { listener->OnAnimationEvent(name); });
    }
}

void Animator::FollowTransitions() {
    for (const AnimatorTransition& transition : _controller->AnyState) {
        // Restarting is ruled out here, since an integer condition that stays true would otherwise
        // restart its state at every step.
        if (TryFollow(transition, _next.State ? _next : _current, false)) return;
    }
    if (_next.State) return;
    for (const AnimatorTransition& transition : _current.State->Transitions) {
        if (TryFollow(transition, _current, true)) return;
    }
}

bool Animator::TryFollow(const AnimatorTransition& transition, const Playing& from, bool mayRestart) {
    // Tested before the parameter, so that a trigger set too early is kept until the time is
    // reached. Time counts on through loops: an exit time of 1.5 on a 2 second clip is met from 3
    // seconds on.
    if (transition.ExitTime && from.Time < *transition.ExitTime * from.State->ClipLength()) return false;
    if (!transition.When.empty()) {
        const auto index = static_cast<std::size_t>(ParameterIndex(transition.When));
        if (_values[index] != transition.Is) return false;
        if (_controller->Parameters[index].Type == AnimatorParameterType::Trigger) _values[index] = 0;
    }
    const AnimatorState& to = *_controller->FindState(transition.To);
    if (&to == from.State && !mayRestart) return false;
    BeginFade(to, transition.Duration);
    return true;
}

void Animator::BeginFade(const AnimatorState& state, float seconds) {
    const unsigned changes = ++_changes;
    // Only two states play at once, and each only once. What has to make way is faded out as a still pose.
    if (_next.State || _current.State == &state) {
        // Keeps the pose shown last. The exits below clear `Entered`, which later makes the blend
        // start from this held pose instead of sampling the old state.
        _pose->Hold();
        // A behaviour that hears of its exit may start a fade of its own, which then stands.
        Leave(_current);
        if (changes == _changes) Leave(_next);
        if (changes != _changes) return;
        // The interrupted state takes the first slot as the one being left. When a state restarts
        // without a fade under way, it stays there and also fills the second.
        if (_next.State) _current = _next;
    }
    _next = {.State = &state, .Entered = true};
    _fadeTime = 0;
    _fadeLength = seconds;
    _fadeSeen = false;
    Notify(state, &StateBehaviour::OnStateEnter);
}

void Animator::FinishFade() {
    // The slots change over before the exit is told, so the behaviour already sees the new current
    // state. A state that an interrupted fade has told is not told again.
    Playing left = std::exchange(_current, std::exchange(_next, {}));
    Leave(left);
}

// The flag is cleared before the callback, so a behaviour that causes another change while leaving
// does not hear of its exit twice.
void Animator::Leave(Playing& playing) {
    // Only a state that is set can have been entered.
    // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
    if (std::exchange(playing.Entered, false)) Notify(*playing.State, &StateBehaviour::OnStateExit);
}

void Animator::Notify(const AnimatorState& state, Notice notice) {
    for (const auto& behaviour : _behavioursByState[IndexOf(state)]) {
        Log::Guard([&] { (*behaviour.*notice)(*this, state); });
    }
}

std::size_t Animator::IndexOf(const AnimatorState& state) const {
    // Works only for a reference into the controller's own list, not for a copy of a state.
    return static_cast<std::size_t>(&state - _controller->States.data());
}

void Animator::ApplyPose() {
    const auto momentOf = [this](const Playing& playing) {
        const AnimationClip* clip = playing.State->Clip;
        // A looping time of 2.5 in a clip of length 1 samples at 0.5. Without looping, time runs
        // past the end, where the last keys hold.
        const double time = clip && clip->Loop ? std::fmod(playing.Time, clip->Length) : playing.Time;
        return AnimatedPose::Moment{IndexOf(*playing.State), static_cast<float>(time)};
    };
    const AnimatedPose::Moment current = momentOf(_current);
    if (!_next.State) return _pose->Show(current);
    // A fade of no length counts as complete, which also avoids dividing by 0. The weight may pass
    // 1 in the last step.
    _pose->Blend(_current.Entered ? &current : nullptr, momentOf(_next), _fadeLength > 0 ? _fadeTime / _fadeLength : 1);
}

} // namespace Furrow::Animation

/*
 * Describes an animator's states, parameters and transitions as content, and looks states and
 * parameters up by name. Visiting the controller's fields also checks that names used by
 * transitions exist, which lets the animator follow a transition without testing its destination.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Animation {
namespace {

// Returns the first match when names repeat, or null. The pointer leads into the vector itself,
// which lets the animator work out an index from it.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    for (const T& item : items) {
        if (item.Name == name) return &item;
    }
    return nullptr;
}

} // namespace

void AnimatorParameter::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Type", Type);
}

void AnimatorTransition::Fields(FieldVisitor& field) {
    field("To", To);
    field("When", When);
    field("Is", Is);
    field("ExitTime", ExitTime);
    field("Duration", Duration);
    // With neither, the transition would be taken as soon as it was looked at.
    field.Require(!When.empty() || ExitTime, "a transition needs When or ExitTime");
}

float AnimatorState::ClipLength() const { return Clip ? Clip->Length : 1; }

void AnimatorState::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Clip", Clip);
    field("Speed", Speed);
    field("Transitions", Transitions);
    field("Behaviours", Behaviours);
    // The animator divides by the speed to get the length of a cross-fade.
    field.Require(Speed > 0, "Speed must be above 0");
    for (const auto& behaviour : Behaviours) field.Require(behaviour != nullptr, "a behaviour cannot be null");
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const { return FindNamed(States, name); }

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    return FindNamed(Parameters, name);
}

void AnimatorController::Fields(FieldVisitor& field) {
    field("Parameters", Parameters);
    field("States", States);
    field("AnyState", AnyState);
    // An animator enters the first state without asking whether there is one.
    field.Require(!States.empty(), "a controller needs a state");
    // Checked once all states are read, since a transition may name a state further down the list.
    Check(field, AnyState);
    for (const AnimatorState& state : States) Check(field, state.Transitions);
}

void AnimatorController::Check(FieldVisitor& field, const std::vector<AnimatorTransition>& transitions) const {
    for (const AnimatorTransition& transition : transitions) {
        field.Require(FindState(transition.To) != nullptr, "there is no state \"" + transition.To + "\"");
        field.Require(transition.When.empty() || FindParameter(transition.When),
                      "there is no parameter \"" + transition.When + "\"");
    }
}

} // namespace Furrow::Animation

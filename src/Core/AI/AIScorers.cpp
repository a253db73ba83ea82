/*
 * Scores behaviours by what the walker's brain is running. Scoring comes before the switch, so the
 * current behaviour is the one left from the previous frame, or null if that one ended.
 */
#include "Core/AI/AIScorers.h"

#include "Core/AI/AIBrain.h"
#include "Engine/Content/Fields.h"

namespace Furrow {
namespace {

const AIBehaviour* CurrentBehaviourOf(PackedEntity walker) { return walker.Get<AIBrain>().CurrentBehavior; }

bool HasFullName(const AIBehaviour& behaviour, std::string_view name) {
    // Strips the prefix and then the behaviour's name, without building a string: for a behaviour
    // named "Wait", "Core.AI.Behaviours.WaitBehaviour" leaves "Behaviour", which matches.
    for (const std::string_view piece : {std::string_view("Core.AI.Behaviours."), behaviour.Name()}) {
        if (!name.starts_with(piece)) return false;
        name.remove_prefix(piece.size());
    }
    return name == "Behaviour";
}

} // namespace

void ConstantScorer::Fields(FieldVisitor& field) { field("Value", Value); }

float InBehaviourScorer::CalculateScore(PackedEntity walker) {
    return CurrentBehaviourOf(walker) == Behaviour ? Value : 0;
}

void InBehaviourScorer::Fields(FieldVisitor& field) { field("Value", Value); }

float InBehaviourOrJustOutScorer::CalculateScore(PackedEntity walker) {
    // Each call remembers what is running for the next. After the behaviour ends, the first call
    // finds it in before and gives JustOutValue; the second gives 0.
    const AIBehaviour* before = std::exchange(_lastBehaviour, CurrentBehaviourOf(walker));
    if (_lastBehaviour == Behaviour) return InValue;
    return before == Behaviour ? JustOutValue : 0;
}

void InBehaviourOrJustOutScorer::Fields(FieldVisitor& field) {
    field("InValue", InValue);
    field("JustOutValue", JustOutValue);
}

float AfterBehavior::CalculateScore(PackedEntity walker) {
    const AIBehaviour* current = CurrentBehaviourOf(walker);
    return current && HasFullName(*current, BehaviorTypeName) ? Value : 0;
}

void AfterBehavior::Fields(FieldVisitor& field) {
    field("BehaviorTypeName", BehaviorTypeName);
    field("Value", Value);
}

} // namespace Furrow

#pragma once

#include <string>

#include "Core/AI/AIBehaviour.h"

namespace Furrow {

class ConstantScorer final : public AIScorer {
public:
    float Value = 0;

    std::string_view Name() const override { return "ConstantScorer"; }
    float CalculateScore(PackedEntity) override { return Value; }
    void Fields(FieldVisitor& field) override;
};

/// Keeps a behaviour going once it has begun.
class InBehaviourScorer final : public AIScorer {
public:
    float Value = 0;

    std::string_view Name() const override { return "InBehaviourScorer"; }
    float CalculateScore(PackedEntity walker) override;
    void Fields(FieldVisitor& field) override;
};

/// The same, with another value for the first scoring after the behaviour has ended: a negative one gives the others
/// their turn.
class InBehaviourOrJustOutScorer final : public AIScorer {
public:
    float InValue = 0;
    float JustOutValue = 0;

    std::string_view Name() const override { return "InBehaviourOrJustOutScorer"; }
    float CalculateScore(PackedEntity walker) override;
    void Fields(FieldVisitor& field) override;

private:
    const AIBehaviour* _lastBehaviour = nullptr;
};

/// Scores while a behaviour of some kind is running.
class AfterBehavior final : public AIScorer {
public:
    /// Such as "Core.AI.Behaviours.WaitBehaviour".
    std::string BehaviorTypeName;
    float Value = 0;

    std::string_view Name() const override { return "AfterBehavior"; }
    float CalculateScore(PackedEntity walker) override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

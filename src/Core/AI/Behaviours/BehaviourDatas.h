#pragma once

#include <string>

#include "Core/AI/AIBehaviour.h"

/// The kinds of behaviour that content can give a walker. Each names a trigger of the walker's animator.
namespace Furrow::Behaviours {

/// Stands where it is.
class Wait final : public AIBehaviourData {
public:
    std::string TriggerName;
    float WaitTime = 0.5f;

    std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const override;
    void Fields(FieldVisitor& field) override;
};

/// The same, but never again once it has been played to its end.
class Appearance final : public AIBehaviourData {
public:
    std::string TriggerName;
    float WaitTime = 0.5f;

    std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const override;
    void Fields(FieldVisitor& field) override;
};

/// Stands at the waypoint that it has reached, facing the way that the waypoint does.
class RoamingWait final : public AIBehaviourData {
public:
    std::string TriggerName;
    float MinWaitTime = 0.5f;
    float MaxWaitTime = 0.5f;

    std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const override;
    void Fields(FieldVisitor& field) override;
};

/// Walks to another waypoint, with a rest before each walk.
class PursuitWaypoint final : public AIBehaviourData {
public:
    float MinCooldown = 1;
    float MaxCooldown = 1;
    std::string RunTriggerName;

    std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const override;
    void Fields(FieldVisitor& field) override;
};

/// Walks to some point of its zone.
class PatrollingZone final : public AIBehaviourData {
public:
    std::string RunTriggerName;
    float NearRadius = 0.25f;

    std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow::Behaviours

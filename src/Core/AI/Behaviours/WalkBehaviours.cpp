/*
 * Sends walkers to a place: a newly chosen roaming waypoint, or a random point in a patrol zone.
 * Play settles the destination and fires the run trigger, DoUpdate keeps calling WalkTo until the
 * walker is near, and Stop withdraws the movement target. The destination lives in a component on
 * the walker, not in the behaviour, so Play has to run before DoUpdate.
 */
#include "Core/AI/AIPatrolling.h"
#include "Core/AI/AIRoaming.h"
#include "Core/AI/Behaviours/BehaviourDatas.h"
#include "Core/AI/Behaviours/WalkerBehaviour.h"
#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Behaviours {
namespace {

class PursuitWaypointBehaviour final : public WalkerBehaviour<PursuitWaypoint>, public ICooldownAIBehaviour {
public:
    PursuitWaypointBehaviour(const PursuitWaypoint& data, Furrow::PackedEntity walker) : WalkerBehaviour(data, walker) {
        // The cooldown already runs at creation, so a new walker first waits out a random pause.
        StartCooldown();
    }

    std::string_view Name() const override { return "PursuitWaypoint"; }
    WaitTimeLogic& CooldownLogic() override { return _cooldown; }

    bool IsAvailable() const override {
        const auto* roaming = PackedEntity.Find<AIRoaming>();
        return !_cooldown.IsWait() && roaming && roaming->CheckWaypointAvailable();
    }

    void Play() override {
        Roaming().ChooseNewWaypoint();
        Roaming().SetMoving(true);
        SetTrigger(_data.RunTriggerName);
    }

    AIBehaviourState DoUpdate(float) override {
        const Node* waypoint = Roaming().CurrentWaypoint;
        // Losing the waypoint along the way ends the walk as a success instead of dereferencing
        // null.
        return waypoint ? WalkTo(waypoint->Position(), Roaming().NearRadius) : AIBehaviourState::Success;
    }

    void Stop() override {
        StopWalking();
        Roaming().SetMoving(false);
        // The pause is drawn anew after a walk, finished or cut short; with limits 2 and 5 it
        // might be 3.4 seconds.
        StartCooldown();
    }

private:
    AIRoaming& Roaming() const { return PackedEntity.Get<AIRoaming>(); }
    void StartCooldown() { StartWait(_cooldown, GameRandom().Range(_data.MinCooldown, _data.MaxCooldown)); }

    WaitTimeLogic _cooldown;
};

class PatrollingZoneBehaviour final : public WalkerBehaviour<PatrollingZone> {
public:
    using WalkerBehaviour::WalkerBehaviour;

    std::string_view Name() const override { return "PatrollingZone"; }

    bool IsAvailable() const override {
        const auto* target = PackedEntity.Find<AIPatrollingTarget>();
        // The target entity has to carry a PatrolZone, since Play reads it without checking.
        return target && target->Entity.Has<PatrolZone>();
    }

    void Play() override {
        // Picked once and kept in the component, because a fresh random point in DoUpdate would
        // make the walker change course constantly.
        Target().Position = Target().Entity.Get<PatrolZone>().Zone->GetRandomPosition();
        SetTrigger(_data.RunTriggerName);
    }

    AIBehaviourState DoUpdate(float) override { return WalkTo(Target().Position, _data.NearRadius); }
    void Stop() override { StopWalking(); }

private:
    AIPatrollingTarget& Target() const { return PackedEntity.Get<AIPatrollingTarget>(); }
};

} // namespace

std::unique_ptr<AIBehaviour> PursuitWaypoint::CreateBehaviour(PackedEntity walker) const {
    return std::make_unique<PursuitWaypointBehaviour>(*this, walker);
}

void PursuitWaypoint::Fields(FieldVisitor& field) {
    AIBehaviourData::Fields(field);
    field("MinCooldown", MinCooldown);
    field("MaxCooldown", MaxCooldown);
    field("RunTriggerName", RunTriggerName);
}

std::unique_ptr<AIBehaviour> PatrollingZone::CreateBehaviour(PackedEntity walker) const {
    return std::make_unique<PatrollingZoneBehaviour>(*this, walker);
}

void PatrollingZone::Fields(FieldVisitor& field) {
    AIBehaviourData::Fields(field);
    field("RunTriggerName", RunTriggerName);
    field("NearRadius", NearRadius);
}

} // namespace Furrow::Behaviours

/*
 * Completes walkers' records after their components have added them: behaviours from their data,
 * waypoints from matching sets, and a link to the patrol zone.
 */
#include "Core/AI/AILoaders.h"

namespace Furrow {

void AIBrainInitializer::Initialize(PackedEntity entity) const {
    auto* brain = entity.Find<AIBrain>();
    if (!brain) return;
    for (const auto& data : brain->BehaviourDatas) {
        AIBehaviour& behaviour = *brain->Behaviours.emplace_back(data->CreateBehaviour(entity));
        // Scorers compare the running behaviour with their own, so they need this pointer before
        // the first scoring.
        for (const auto& scorer : data->Scorers) scorer->SetBehavior(behaviour);
        // The list holds plain pointers into Behaviours, which owns the objects.
        if (auto* resting = dynamic_cast<ICooldownAIBehaviour*>(&behaviour))
            brain->CooldownBehaviours.push_back(resting);
    }
}

void AIRoamingInitializer::Initialize(PackedEntity entity) const {
    auto* roaming = entity.Find<AIRoaming>();
    if (!roaming) return;
    for (auto [holder, set] : _waypoints) {
        if (set.WaypointType != roaming->WaypointType) continue;
        // Matching sets are appended, so initializing the same walker twice would list its
        // waypoints twice.
        roaming->Waypoints.insert(roaming->Waypoints.end(), set.Dummies.begin(), set.Dummies.end());
    }
}

void AIPatrollingInitializer::Initialize(PackedEntity entity) const {
    const auto* patrolling = entity.Find<AIPatrolling>();
    if (patrolling && patrolling->PatrolZone)
        entity.GetOrCreate<AIPatrollingTarget>().Entity = patrolling->PatrolZone->Entity();
}

void AIInitializer::Initialize(PackedEntity entity) const {
    _brain.Initialize(entity);
    _roaming.Initialize(entity);
    _patrolling.Initialize(entity);
}

void AILoader::Load() const {
    _brains.Load();
    _roaming.Load();
    _patrolling.Load();
}

} // namespace Furrow

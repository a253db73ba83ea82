/*
 * Moves an object from one harvest to the next by passing it along three tags: processing, ended,
 * and can start. Each system removes the tag that it filters on once its step is done, and a spent
 * object stops at ended.
 */
#include "Core/Harvests/GrowingObjects/GrowthCycleSystems.h"

#include "Core/Demolitions/Demolition.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"

namespace Furrow {

void EndGrowthCycleSystem::Run() {
    Ecs::World& world = _inCycle.World();
    for (auto [entity, cycles, health] : _inCycle) {
        if (!health.IsDied()) continue;
        cycles.State->WasCycleFinished = true;
        cycles.State->CompletedGrowthCycles = Math::ToInt(cycles.State->CompletedGrowthCycles + 1.0);
        // Dropping the tag keeps a dead object from being counted again on the next run.
        world.Del<GrowthCycleProcessingTag>(entity);
        world.GetOrAdd<GrowthCycleEndedTag>(entity);
        if (cycles.IsSpent()) world.GetOrAdd<Demolishable>(entity);
    }
}

void CanStartNewGrowthCycleSystem::Run() {
    Ecs::World& world = _ended.World();
    for (auto [entity, cycles] : _ended) {
        if (cycles.IsSpent()) continue;
        world.GetOrAdd<CanStartNewGrowthCycleTag>(entity);
        world.Del<GrowthCycleEndedTag>(entity);
    }
}

void StartNewGrowthCycleSystem::Run() {
    Ecs::World& world = _starting.World();
    for (auto [entity, cycles] : _starting) {
        // Otherwise a save made during the new cycle would load as ended.
        cycles.State->WasCycleFinished = false;
        // Health must be back before the processing tag, or EndGrowthCycleSystem would find the
        // object still dead and count another cycle.
        if (auto* health = world.Find<Health>(entity)) health->Respawn();
        if (auto* mining = world.Find<MiningObject>(entity)) mining->Respawn();
        if (auto* growing = world.Find<GrowingObject>(entity)) {
            growing->Respawn();
            world.Del<EndGrowingTag>(entity);
            world.GetOrAdd<GrowingTag>(entity);
        }
        world.Del<CanStartNewGrowthCycleTag>(entity);
        world.GetOrAdd<GrowthCycleProcessingTag>(entity);
    }
}

} // namespace Furrow

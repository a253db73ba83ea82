#pragma once

#include "Core/AI/AIBrain.h"
#include "Core/AI/AIPatrolling.h"
#include "Core/AI/AIRoaming.h"

/// Walkers save nothing: they start afresh with every scene. An initializer passes over an entity that is not its own.
namespace Furrow {

class IPatrolZonesHolder;

/// Makes the brain's behaviours.
class AIBrainInitializer {
public:
    void Initialize(PackedEntity entity) const;
};

/// Gives the walker all the waypoints of its type.
class AIRoamingInitializer {
public:
    explicit AIRoamingInitializer(Ecs::World& world) : _waypoints(world) {}

    void Initialize(PackedEntity entity) const;

private:
    Ecs::Filter<Inc<AIWaypoints>> _waypoints;
};

/// Ties the walker to its zone's entity.
class AIPatrollingInitializer {
public:
    explicit AIPatrollingInitializer(IPatrolZonesHolder& zones) : _zones(zones) {}

    IPatrolZonesHolder& PatrolZonesHolder() const { return _zones; }
    void Initialize(PackedEntity entity) const;

private:
    IPatrolZonesHolder& _zones;
};

class AIInitializer {
public:
    AIInitializer(AIBrainInitializer& brain, AIRoamingInitializer& roaming, AIPatrollingInitializer& patrolling)
        : _brain(brain), _roaming(roaming), _patrolling(patrolling) {}

    void Initialize(PackedEntity entity) const;

private:
    AIBrainInitializer& _brain;
    AIRoamingInitializer& _roaming;
    AIPatrollingInitializer& _patrolling;
};

/// At start-up, runs an initializer on every entity that has the record.
template <class Initializer, class Record>
class WalkerLoader {
public:
    WalkerLoader(Ecs::World& world, Initializer& initializer) : _walkers(world), _initializer(initializer) {}

    void Load() const {
        for (const Ecs::Entity entity : _walkers.Entities()) _initializer.Initialize(_walkers.World().Pack(entity));
    }

private:
    Ecs::Filter<Inc<Record>> _walkers;
    Initializer& _initializer;
};

using AIBrainLoader = WalkerLoader<AIBrainInitializer, AIBrain>;
using AIRoamingLoader = WalkerLoader<AIRoamingInitializer, AIRoaming>;
using AIPatrollingLoader = WalkerLoader<AIPatrollingInitializer, AIPatrolling>;

class AILoader {
public:
    AILoader(AIBrainLoader& brains, AIRoamingLoader& roaming, AIPatrollingLoader& patrolling)
        : _brains(brains), _roaming(roaming), _patrolling(patrolling) {}

    void Load() const;

private:
    AIBrainLoader& _brains;
    AIRoamingLoader& _roaming;
    AIPatrollingLoader& _patrolling;
};

} // namespace Furrow

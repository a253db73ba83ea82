/*
 * Describes walkers driven by a path agent and the two systems that steer them. Adding a target
 * record to an entity starts a movement or a turn, and removing it ends that. Each system pairs a
 * filter for entities with the target and one for those without, so the agent is reset when the
 * record goes.
 */
#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EntityRecords.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

namespace Navigation {
class PathAgent;
}

struct AIAgentMovement {
    Ref<Navigation::PathAgent> AI;
};

/// The walker goes there for as long as it has this.
struct AIMovementTarget {
    Vec3 TargetPoint;
};

/// The walker faces that way for as long as it has this.
struct AIRotationTarget {
    Vec3 TargetPoint;
};

// Hands the agent set in content to the entity as its movement record.
class AIAgentMovementComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override { world.Add<AIAgentMovement>(entity, {_ai}); }
    void Fields(FieldVisitor& field) override;

private:
    Ref<Navigation::PathAgent> _ai;
};

class AIAgentMovementSystem final : public Ecs::IRunSystem {
public:
    explicit AIAgentMovementSystem(Ecs::World& world) : _moving(world), _standing(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<AIAgentMovement, AIMovementTarget>> _moving;
    Ecs::Filter<Inc<AIAgentMovement>, Exc<AIMovementTarget>> _standing;
};

class AIAgentRotationSystem final : public Ecs::IRunSystem {
public:
    explicit AIAgentRotationSystem(Ecs::World& world) : _turning(world), _free(world), _withoutAgent(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<AIAgentMovement, TransformComponent, AIRotationTarget>> _turning;
    Ecs::Filter<Inc<AIAgentMovement>, Exc<AIRotationTarget>> _free;
    // Excluding agents keeps an entity from being turned both here and by the gradual pass.
    Ecs::Filter<Inc<SceneNodeComponent, AIRotationTarget>, Exc<AIAgentMovement>> _withoutAgent;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterMovementComponent;
class EntityRegistryService;
struct InputData;

/// Drives the player's body from the move stick and the jump button, every fixed step.
class CharacterMovementSystem final : public Ecs::IRunSystem {
public:
    CharacterMovementSystem(Ecs::World& world, InputData& input, EntityRegistryService& registry)
        : _bodies(world), _grids(world), _input(input), _registry(registry) {}

    void Run() override;

private:
    float SpeedFactorAt(Vec3 position) const;

    Ecs::Filter<Inc<RefComponent<CharacterMovementComponent>>> _bodies;
    Ecs::Filter<Inc<Grid>> _grids;
    const InputData& _input;
    const EntityRegistryService& _registry;
};

} // namespace Furrow

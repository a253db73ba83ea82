#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterMovementComponent;
struct InputData;

/// Drives the player's body from the move stick and the jump button, every fixed step.
class CharacterMovementSystem final : public Ecs::IRunSystem {
public:
    CharacterMovementSystem(Ecs::World& world, InputData& input) : _bodies(world), _input(input) {}

    void Run() override;

private:
    Ecs::Filter<Inc<RefComponent<CharacterMovementComponent>>> _bodies;
    const InputData& _input;
};

} // namespace Furrow

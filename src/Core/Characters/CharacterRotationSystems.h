/*
 * Declares the two systems that turn the player's view and divides the work between them by
 * filter. One excludes `IsDuringForceCameraRotation` and the other requires it, so adding or
 * removing that record hands the view from one to the other.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Characters/Character.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterRotationComponent;
struct InputData;

/// Turns the view by the look stick.
class CharacterRotationSystem final : public Ecs::IRunSystem {
public:
    CharacterRotationSystem(Ecs::World& world, InputData& input) : _views(world), _input(input) {}

    void Run() override;

private:
    Ecs::Filter<Inc<RefComponent<CharacterRotationComponent>>, Exc<IsDuringForceCameraRotation>> _views;
    // Held by reference, so each run reads the input as it stands then.
    const InputData& _input;
};

/// Carries out the turn that `ForceCameraRotationService` has begun.
class ForceCameraRotationSystem final : public Ecs::IRunSystem {
public:
    explicit ForceCameraRotationSystem(Ecs::World& world) : _turns(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<RefComponent<CharacterRotationComponent>, IsDuringForceCameraRotation>> _turns;
};

} // namespace Furrow

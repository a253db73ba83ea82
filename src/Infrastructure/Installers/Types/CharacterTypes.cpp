/*
 * Registers what a character needs to spawn, move and turn, all in a single call.
 * CharacterSpawnArea has no header of its own name here and arrives through one of the other
 * includes.
 */
#include "Infrastructure/Installers/Types/CharacterTypes.h"

#include "Core/Characters/CharacterConfig.h"
#include "Core/Characters/CharacterMovementComponent.h"
#include "Core/Characters/CharacterMovementSensor.h"
#include "Core/Characters/CharacterRotationComponent.h"
#include "Core/Characters/MovementAccelerator.h"
#include "Core/Characters/SpawnCharacterSystem.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<CharacterConfig, CharacterSpawnArea, CharacterMovementComponent, CharacterMovementSensor,
              CharacterRotationComponent, MovementAcceleratorComponent>();
}

} // namespace Furrow

#include "Core/Characters/CharacterMovementSystem.h"

#include "Core/Characters/CharacterMotor.h"
#include "Core/Characters/MovementAccelerator.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Input/InputData.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void CharacterMovementSystem::Run() {
    for (auto [entity, body] : _bodies) {
        const CharacterMotorInput input{.Move = _input.MoveJoystick.Active ? _input.MoveJoystick.Direction : Vec2(0),
                                        .Jump = _input.JumpButtonPressed,
                                        .SpeedFactor = SpeedFactorAt(body.Value->Transform().Position())};
        CharacterMotor(*body.Value, input, Time::DeltaTime()).Step();
    }
}

float CharacterMovementSystem::SpeedFactorAt(Vec3 position) const {
    for (auto [entity, grid] : _grids) {
        const auto cell = grid.State ? grid.Zone->TryWorldToCell(position, grid.CellSize) : std::nullopt;
        const std::string* objectId = cell ? grid.State->ObjectOn(*cell) : nullptr;
        const auto* accelerator = objectId ? _registry.Find(*objectId).Find<MovementAccelerator>() : nullptr;
        if (accelerator) return 1 + accelerator->SpeedMultiplier;
    }
    return 1;
}

} // namespace Furrow

#include "Core/Characters/CharacterMovementSystem.h"

#include "Core/Characters/CharacterMotor.h"
#include "Core/Input/InputData.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void CharacterMovementSystem::Run() {
    for (auto [entity, body] : _bodies) {
        const CharacterMotorInput input{.Move = _input.MoveJoystick.Active ? _input.MoveJoystick.Direction : Vec2(0),
                                        .Jump = _input.JumpButtonPressed};
        CharacterMotor(*body.Value, input, Time::DeltaTime()).Step();
    }
}

} // namespace Furrow

/*
 * Moves each character body by giving the move stick, the jump button and a speed factor to a
 * `CharacterMotor`, then corrects the body's velocity for nearby walkers. The correction runs
 * after the motor's step, so that it has the last word on the velocity in each run. The speed
 * factor is looked up from the object on the grid cell at the body's position.
 */
#include "Core/Characters/CharacterMovementSystem.h"

#include "Core/Characters/CharacterMotor.h"
#include "Core/Characters/MovementAccelerator.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Input/InputData.h"
#include "Engine/Navigation/Navigator.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

/// Walkers have no body, since they move in every frame and would keep the walk maps in a churn. The player is
/// stopped at the edge of their room instead, as at a wall, and eased out when one has got too close.
void KeepClearOfWalkers(CharacterMovementComponent& body) {
    const auto* room = body.Transform().GetComponent<Navigation::PathObstacle>();
    if (!room) return;
    const Vec3 feet = body.Transform().Position();
    Vec3 velocity = body.Rigidbody().Velocity();
    for (const Navigation::PathAgent* walker : Navigation::Navigator::Current().Agents) {
        const Vec3 at = walker->Position();
        // The two must overlap in height, with the player taken as one unit tall from the feet, so
        // a walker on another level does not block.
        if (feet.y > at.y + walker->Height() || at.y > feet.y + 1) continue;
        // Height is dropped, so the push is level and leaves a jump or a fall alone.
        const Vec3 offset = (at - feet) * Vec3(1, 0, 1);
        const float reach = room->Radius() + walker->Radius();
        const float distance = glm::length(offset);
        // At almost the same spot there is no direction to push in, and the division below would
        // blow up.
        if (distance >= reach || distance < 1e-4f) continue;
        const Vec3 toward = offset / distance;
        // Only the speed straight at the walker is taken away, which lets the player slide past.
        const float closing = glm::dot(velocity, toward);
        if (closing > 0) velocity -= toward * closing;
        // Eases out at the speed that would clear the overlap in one fixed step, but at most 2: an
        // overlap of 0.1 and a step of 0.02 ask for 5 and get 2.
        velocity -= toward * std::min((reach - distance) / Time::FixedDeltaTime, 2.0f);
    }
    body.Rigidbody().SetVelocity(velocity);
}

} // namespace

void CharacterMovementSystem::Run() {
    for (auto [entity, body] : _bodies) {
        const CharacterMotorInput input{.Move = _input.MoveJoystick.Active ? _input.MoveJoystick.Direction : Vec2(0),
                                        .Jump = _input.JumpButtonPressed,
                                        .SpeedFactor = SpeedFactorAt(body.Value->Transform().Position())};
        CharacterMotor(*body.Value, input, Time::DeltaTime()).Step();
        KeepClearOfWalkers(*body.Value);
    }
}

float CharacterMovementSystem::SpeedFactorAt(Vec3 position) const {
    for (auto [entity, grid] : _grids) {
        const auto cell = grid.State ? grid.Zone->TryWorldToCell(position, grid.CellSize) : std::nullopt;
        const std::string* objectId = cell ? grid.State->ObjectOn(*cell) : nullptr;
        const auto* accelerator = objectId ? _registry.Find(*objectId).Find<MovementAccelerator>() : nullptr;
        // The first grid with an accelerator here decides, and others are not added to it. A
        // multiplier of 0.5 gives 1.5.
        if (accelerator) return 1 + accelerator->SpeedMultiplier;
    }
    return 1;
}

} // namespace Furrow

#pragma once

#include "Core/Characters/CharacterMovementComponent.h"

namespace Furrow {

struct CharacterMotorInput {
    Vec2 Move;
    bool Jump = false;
    bool ToggleRun = false;
    /// What the ground underfoot does to the speed.
    float SpeedFactor = 1;
};

/// One fixed step of a body's walking, jumping, falling and sliding.
class CharacterMotor {
public:
    CharacterMotor(CharacterMovementComponent& body, const CharacterMotorInput& input, float deltaTime);

    void Step();

private:
    void ReadKeys();
    CharacterMovementState NextState() const;
    void ChangeState(CharacterMovementState state);
    /// Carries the walking speed into the air.
    void OnGroundContactLost();
    /// A body that is caught between two things, with no ground under its middle, counts as falling. It must not
    /// gather speed there, which would pin it in the gap or shoot it through the ground once it is free.
    void LoseBlockedFall();
    void UpdateMomentum();
    Vec3 SteerInAir(Vec3 horizontal) const;
    Vec3 SlideDown(Vec3 momentum) const;
    void TryJump();
    void ApplyVelocity();
    void Wobble() const;

    bool IsOnGround() const;
    float TotalMovementSpeed() const { return _body.MovementSpeed * _input.SpeedFactor; }
    Vec3 MovementVelocity() const;

    CharacterMovementComponent& _body;
    CharacterMovementSensor& _sensor;
    CharacterMotorInput _input;
    float _deltaTime;
    Vec3 _up;
};

} // namespace Furrow

/*
 * Moves the player one physics step: reads keys, feels for ground, picks a state, updates momentum
 * and sets the rigidbody's velocity. Walking is worked out afresh from the input, while falls,
 * jumps and slides live in Momentum, which carries over. What lasts between steps is kept in
 * CharacterMovementComponent and the sensor, not in the motor. The order in Step matters, as the
 * state decides how momentum changes.
 */
#include "Core/Characters/CharacterMotor.h"

#include "Common/Utils/VectorMath.h"
#include "Core/Characters/CharacterMovementSensor.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

using MotorState = CharacterMovementState;

bool IsNoMotion(Vec3 vector) { return Math::SqrLength(vector) < 1e-10f; }

} // namespace

CharacterMotor::CharacterMotor(CharacterMovementComponent& body, const CharacterMotorInput& input, float deltaTime)
    : _body(body), _sensor(body.Sensor()), _input(input), _deltaTime(deltaTime), _up(body.Transform().Up()) {}

void CharacterMotor::Step() {
    ReadKeys();
    _sensor.CheckForGround();
    ChangeState(NextState());
    LoseBlockedFall();
    UpdateMomentum();
    TryJump();
    ApplyVelocity();
    // Both flags mark a change of the key and must last for one step; left set, JumpKeyWasLetGo
    // would cut the next jump short.
    _body.JumpKeyWasPressed = _body.JumpKeyWasLetGo = false;
    Wobble();
}

void CharacterMotor::ReadKeys() {
    // ToggleRun flips running, and standing still ends it. It must be true for a single step, as
    // two in a row would cancel out.
    _body.IsRun = _body.IsRun != _input.ToggleRun && !IsNoMotion({_input.Move, 0});
    if (_input.Jump && !_body.JumpKeyIsPressed) _body.JumpKeyWasPressed = true;
    if (!_input.Jump && _body.JumpKeyIsPressed) {
        _body.JumpInputIsLocked = false;
        _body.JumpKeyWasLetGo = true;
    }
    _body.JumpKeyIsPressed = _input.Jump;
}

CharacterMovementState CharacterMotor::NextState() const {
    if (_body.State == MotorState::Jumping) {
        const bool isSpent = static_cast<float>(Time::Now()) - _body.CurrentJumpStartTime > _body.JumpDuration;
        return isSpent || _body.JumpKeyWasLetGo ? MotorState::Rising : MotorState::Jumping;
    }
    // Tested before the ground, since the ray may still reach it just after take-off and would end
    // the rise.
    if (_body.IsRisingOrFalling() && VectorMath::GetDotProduct(_body.Momentum, _up) > 0) return MotorState::Rising;
    if (!_body.IsGrounded()) return MotorState::Falling;
    return _body.IsGroundTooSteep() ? MotorState::Sliding : MotorState::Grounded;
}

void CharacterMotor::ChangeState(CharacterMovementState state) {
    // Must run while State still holds the old value. It also covers going from walking to
    // sliding, where walking no longer adds its own velocity.
    if (IsOnGround() && state != _body.State && state != MotorState::Grounded) OnGroundContactLost();
    _body.State = state;
}

void CharacterMotor::OnGroundContactLost() {
    Vec3 velocity = _body.SavedMovementVelocity;
    // Momentum that already runs that way is not added to twice.
    const Vec3 carried = Math::Project(_body.Momentum, Math::Normalized(velocity));
    // Walking at 10 with momentum 4 the same way adds 6; with momentum 12 it adds nothing.
    // Momentum against the walk leaves the full 10 to be added.
    if (glm::dot(Math::Normalized(carried), Math::Normalized(velocity)) > 0) {
        velocity = Math::SqrLength(carried) >= Math::SqrLength(velocity) ? Vec3(0) : velocity - carried;
    }
    _body.Momentum += velocity;
}

void CharacterMotor::LoseBlockedFall() {
    if (_body.State != MotorState::Falling) return;
    const float intended = VectorMath::GetDotProduct(_body.Momentum, _up);
    // The body's real velocity before this step sets a new one, with upward motion counted as 0.
    // An intended -20 that came out as -3 is raised to -3.
    const float achieved = std::min(VectorMath::GetDotProduct(_body.Rigidbody().Velocity(), _up), 0.0f);
    if (intended < achieved) _body.Momentum += _up * (achieved - intended);
}

void CharacterMotor::UpdateMomentum() {
    const Vec3 momentum = IsNoMotion(_body.Momentum) ? Vec3(0) : _body.Momentum;
    Vec3 vertical = VectorMath::ExtractDotVector(momentum, _up);
    Vec3 horizontal = momentum - vertical;
    const bool isGrounded = _body.State == MotorState::Grounded;

    vertical -= _up * (_body.Gravity * _deltaTime);
    if (isGrounded && VectorMath::GetDotProduct(vertical, _up) < 0) vertical = Vec3(0);

    if (!IsOnGround()) horizontal = SteerInAir(horizontal);
    if (_body.State == MotorState::Sliding) {
        // The level part of the ground's normal points downhill. Taking that direction out of the
        // walk leaves the stick just sideways control on a slide.
        const Vec3 downhill = Math::Normalized(Math::ProjectOnPlane(_sensor.HitNormal, _up));
        horizontal += VectorMath::RemoveDotVector(MovementVelocity(), downhill) * Time::FixedDeltaTime;
    }
    const float friction = isGrounded ? _body.GroundFriction : _body.AirFriction;
    horizontal = VectorMath::IncrementVectorTowardTargetVector(horizontal, friction, _deltaTime, Vec3(0));

    _body.Momentum = horizontal + vertical;
    if (_body.State == MotorState::Sliding) _body.Momentum = SlideDown(_body.Momentum);
    if (_body.State == MotorState::Jumping) {
        // Replaces the vertical part, so gravity does not slow the body while the jump lasts.
        _body.Momentum = VectorMath::RemoveDotVector(_body.Momentum, _up) + _up * _body.JumpSpeed;
    }
}

Vec3 CharacterMotor::SteerInAir(Vec3 horizontal) const {
    Vec3 steering = MovementVelocity();
    const float control = _deltaTime * _body.AirControlRate;
    // The limit leaves out the run multiplier: with the defaults a run takes off at 14, above 10,
    // and goes to the weaker steering below.
    if (glm::length(horizontal) <= TotalMovementSpeed()) {
        return Math::ClampLength(horizontal + steering * control, TotalMovementSpeed());
    }
    // Beyond walking speed the stick can turn and brake, but not add to it.
    const Vec3 heading = Math::Normalized(horizontal);
    if (VectorMath::GetDotProduct(steering, heading) > 0) steering = VectorMath::RemoveDotVector(steering, heading);
    return horizontal + steering * (control * 0.25f);
}

Vec3 CharacterMotor::SlideDown(Vec3 momentum) const {
    // Drops the part that presses into the slope, so a fall turns into a slide along it.
    momentum = Math::ProjectOnPlane(momentum, _sensor.HitNormal);
    if (VectorMath::GetDotProduct(momentum, _up) > 0) momentum = VectorMath::RemoveDotVector(momentum, _up);
    const Vec3 downhill = Math::Normalized(Math::ProjectOnPlane(-_up, _sensor.HitNormal));
    return momentum + downhill * (_body.SlideGravity * _deltaTime);
}

void CharacterMotor::TryJump() {
    if (_sensor.IsGrounded) _body.CurrentJumpCount = 0;
    const bool isAsked = (_body.JumpKeyIsPressed || _body.JumpKeyWasPressed) && !_body.JumpInputIsLocked;
    if (!isAsked || static_cast<float>(_body.CurrentJumpCount) >= _body.MaxJumpCount) return;
    ChangeState(MotorState::Jumping);
    ++_body.CurrentJumpCount;
    _body.Momentum += _up * _body.JumpSpeed;
    _body.CurrentJumpStartTime = static_cast<float>(Time::Now());
    // Keeps a held key from jumping again on landing. A press refused for lack of jumps sets no
    // lock, so if still held it jumps on landing.
    _body.JumpInputIsLocked = true;
}

void CharacterMotor::ApplyVelocity() {
    // Read by the next ground check. Off the ground or under a push the ray stays short, so the
    // adjustment does not pull the body back down.
    _sensor.IsUsingExtendedSensorRange = IsOnGround() && IsNoMotion(_body.Force);
    _body.Force = VectorMath::IncrementVectorTowardTargetVector(_body.Force, _body.ForceFriction, _deltaTime, Vec3(0));
    if (Math::SqrLength(_body.Force) < 0.1f) _body.Force = Vec3(0);

    _body.SavedMovementVelocity = MovementVelocity();
    const Vec3 walking = _body.State == MotorState::Grounded ? _body.SavedMovementVelocity : Vec3(0);
    _body.SavedVelocity = walking + _body.Momentum;
    _body.Rigidbody().SetVelocity(_body.SavedVelocity + _sensor.CurrentGroundAdjustmentVelocity + _body.Force);
}

void CharacterMotor::Wobble() const {
    Render::CameraNoise* noise = _body.Camera ? _body.Camera->Noise() : nullptr;
    if (!noise) return;
    const float effort = IsOnGround() ? glm::length(_body.SavedVelocity) / _body.MaxWobbleSpeed : 0;
    noise->FrequencyGain = Math::Lerp(_body.MinWobbleFreq, _body.MaxWobbleFreq, effort);
    noise->AmplitudeGain = Math::Lerp(_body.MinWobbleAmp, _body.MaxWobbleAmp, effort);
}

bool CharacterMotor::IsOnGround() const {
    return _body.State == MotorState::Grounded || _body.State == MotorState::Sliding;
}

Vec3 CharacterMotor::MovementVelocity() const {
    const Node& node = _body.Transform();
    // Keeps a diagonal from being faster: (1, 1) has length 1.41 and is cut to 1, while a
    // half-tilted stick keeps its half.
    const Vec3 direction = Math::ClampLength(node.Right() * _input.Move.x + node.Forward() * _input.Move.y, 1);
    return direction * ((_body.IsRun ? _body.RunSpeedMultiplier : 1) * TotalMovementSpeed());
}

} // namespace Furrow

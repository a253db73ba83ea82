#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

namespace Physics {
class Rigidbody;
}
namespace Render {
class VirtualCamera;
}
class CharacterMovementSensor;

enum class CharacterMovementState { Grounded, Sliding, Falling, Rising, Jumping };

/// The motor's tuning and its state from one step to the next.
class CharacterMovementComponent final : public AEcsComponent {
public:
    float MovementSpeed = 10;
    float RunSpeedMultiplier = 1.4f;
    float JumpSpeed = 10;
    /// For so long a held key keeps the jump at full speed.
    float JumpDuration = 0.2f;
    float MaxJumpCount = 1;
    float AirControlRate = 2;
    float ForceFriction = 25;
    float AirFriction = 0.5f;
    float GroundFriction = 100;
    float Gravity = 30;
    float SlideGravity = 5;
    float SlopeLimit = 80;

    /// The speed at which the head wobbles most.
    float MaxWobbleSpeed = 0;
    float MinWobbleAmp = 0;
    float MaxWobbleAmp = 0;
    float MinWobbleFreq = 0;
    float MaxWobbleFreq = 0;
    Ref<Render::VirtualCamera> Camera;

    bool IsRun = false;
    /// From a jump until its key is let go.
    bool JumpInputIsLocked = false;
    bool JumpKeyWasPressed = false;
    bool JumpKeyWasLetGo = false;
    bool JumpKeyIsPressed = false;
    float CurrentJumpStartTime = 0;
    int CurrentJumpCount = 0;
    Vec3 Force;
    Vec3 Momentum;
    Vec3 SavedVelocity;
    Vec3 SavedMovementVelocity;
    CharacterMovementState State = CharacterMovementState::Grounded;

    Node& Transform() const { return SceneNode(); }
    // Both throw when the node has none.
    Physics::Rigidbody& Rigidbody() const;
    CharacterMovementSensor& Sensor() const;

    bool IsGrounded() const;
    bool IsRisingOrFalling() const;
    /// True also in the air.
    bool IsGroundTooSteep() const;

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    mutable Ref<Physics::Rigidbody> _rigidbody;
    mutable Ref<CharacterMovementSensor> _sensor;
};

} // namespace Furrow

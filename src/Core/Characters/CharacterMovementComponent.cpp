/*
 * Holds what the motor needs between steps and answers its questions about the ground and vertical
 * motion. The rigidbody and the sensor are looked up on first use and kept. Fields covers the
 * tuning and the camera, while the running state starts from its defaults.
 */
#include "Core/Characters/CharacterMovementComponent.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/Utils/VectorMath.h"
#include "Core/Characters/CharacterMovementSensor.h"
#include "Engine/Content/Fields.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

Physics::Rigidbody& CharacterMovementComponent::Rigidbody() const {
    if (!_rigidbody) _rigidbody = SceneNode().GetComponent<Physics::Rigidbody>();
    return *_rigidbody;
}

CharacterMovementSensor& CharacterMovementComponent::Sensor() const {
    if (!_sensor) _sensor = SceneNode().GetComponent<CharacterMovementSensor>();
    return *_sensor;
}

bool CharacterMovementComponent::IsGrounded() const { return Sensor().IsGrounded; }

bool CharacterMovementComponent::IsRisingOrFalling() const {
    // Measures Momentum, not the real velocity, and just its part along the body's up; the small
    // limit keeps rounding errors from counting as motion.
    return glm::length(VectorMath::ExtractDotVector(Momentum, Transform().Up())) > 0.001f;
}

bool CharacterMovementComponent::IsGroundTooSteep() const {
    // The ground test comes first because HitNormal is merely the up direction without a hit. With
    // SlopeLimit 80 a normal tilted by 85 is too steep.
    return !IsGrounded() || Math::Angle(Sensor().HitNormal, Transform().Up()) > SlopeLimit;
}

void CharacterMovementComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // The entity refers to this very object, so the component must outlive that record.
    world.Add<RefComponent<CharacterMovementComponent>>(entity, {this});
}

void CharacterMovementComponent::Fields(FieldVisitor& field) {
    field("MovementSpeed", MovementSpeed);
    field("RunSpeedMultiplier", RunSpeedMultiplier);
    field("JumpSpeed", JumpSpeed);
    field("JumpDuration", JumpDuration);
    field("MaxJumpCount", MaxJumpCount);
    field("AirControlRate", AirControlRate);
    field("ForceFriction", ForceFriction);
    field("AirFriction", AirFriction);
    field("GroundFriction", GroundFriction);
    field("Gravity", Gravity);
    field("SlideGravity", SlideGravity);
    field("SlopeLimit", SlopeLimit);
    field("MaxWobbleSpeed", MaxWobbleSpeed);
    field("MinWobbleAmp", MinWobbleAmp);
    field("MaxWobbleAmp", MaxWobbleAmp);
    field("MinWobbleFreq", MinWobbleFreq);
    field("MaxWobbleFreq", MaxWobbleFreq);
    field("Camera", Camera);
}

} // namespace Furrow

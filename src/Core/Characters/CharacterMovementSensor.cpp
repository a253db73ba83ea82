/*
 * Casts a ray down from the capsule's middle and turns the distance into a velocity that holds the
 * body at its floating height. The first check sizes the capsule, which must happen before the
 * cast length is worked out.
 */
#include "Core/Characters/CharacterMovementSensor.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void CharacterMovementSensor::CheckForGround() {
    if (!_collider) {
        _groundLayerMask = Helper::CalculateLayerMask(SceneNode().Layer(), false);
        SizeCollider();
    }
    _castLength = _baseSensorRange + (IsUsingExtendedSensorRange ? _colliderHeight * _stepHeightRatio : 0);

    const Vec3 up = SceneNode().Up();
    const auto hit = Physics::Raycast(_collider->WorldBounds().Center(), -up, _castLength, _groundLayerMask);
    IsGrounded = HasDetectedHit = hit.has_value();
    HitPosition = hit ? hit->Point : Vec3(0);
    HitNormal = hit ? hit->Normal : up;
    HitDistance = hit ? hit->Distance : 0;
    // Divided by the step time so that the gap closes in one step: with the defaults the rest
    // distance is 1.25, so a hit at 1.15 in a 0.02 s step gives 5 upward.
    CurrentGroundAdjustmentVelocity = hit ? up * ((RestDistance() - HitDistance) / Time::FixedDeltaTime) : Vec3(0);
}

void CharacterMovementSensor::Fields(FieldVisitor& field) {
    field("StepHeightRatio", _stepHeightRatio);
    field("ColliderHeight", _colliderHeight);
    field("ColliderThickness", _colliderThickness);
    field("ColliderOffset", _colliderOffset);
    field.Require(_stepHeightRatio >= 0 && _stepHeightRatio < 1, "StepHeightRatio must be from 0 to below 1");
}

void CharacterMovementSensor::SizeCollider() {
    const float step = _colliderHeight * _stepHeightRatio;
    const float height = _colliderHeight - step;
    _collider = Helper::GetOrAddComponent<Physics::CapsuleCollider>(SceneNode());
    // Raised by half of what the capsule loses, so its top stays put: at height 2 and ratio 0.25
    // it is 1.5 tall and 0.25 higher.
    _collider->SetCenter(_colliderOffset * _colliderHeight + Axis::Up * (step / 2));
    _collider->SetHeight(height);
    _collider->SetRadius(std::min(_colliderThickness, height) / 2);
    // Slightly longer than the rest distance, so that rounding does not lose the ground.
    _baseSensorRange = RestDistance() * 1.001f;
}

float CharacterMovementSensor::RestDistance() const {
    return _colliderHeight * _stepHeightRatio + _colliderHeight * (1 - _stepHeightRatio) / 2;
}

} // namespace Furrow

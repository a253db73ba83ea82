#pragma once

#include "Engine/Content/Layers.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Physics {
class CapsuleCollider;
}

/// Feels for the ground with a ray. It shortens the node's capsule so that the body floats a step's height above the
/// ground, which is how the player gets over low things.
class CharacterMovementSensor final : public Component {
public:
    bool IsGrounded = false;
    bool HasDetectedHit = false;
    Vec3 HitPosition;
    Vec3 HitNormal = Axis::Up;
    float HitDistance = 0;
    /// Brings the body to its height above the ground within one step.
    Vec3 CurrentGroundAdjustmentVelocity;
    /// Reaches a step further down, so that a walking body keeps to ground that falls away.
    bool IsUsingExtendedSensorRange = true;

    void CheckForGround();

    void Fields(FieldVisitor& field) override;

private:
    void SizeCollider();
    /// From the capsule's middle to the ground, at rest.
    float RestDistance() const;

    float _stepHeightRatio = 0.25f;
    float _colliderHeight = 2;
    float _colliderThickness = 1;
    /// In heights.
    Vec3 _colliderOffset;

    Ref<Physics::CapsuleCollider> _collider;
    LayerMask _groundLayerMask = 0;
    float _baseSensorRange = 0;
    float _castLength = 0;
};

} // namespace Furrow

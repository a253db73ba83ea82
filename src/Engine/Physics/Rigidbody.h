#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Furrow::Physics {

class Motion;

/// Lets the simulation move its node, with the colliders at and below it. Between fixed steps the node shows an
/// interpolated pose; writing its position or rotation puts the body there.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body goes only where its node is put, and costs no more than a static collider.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Zero for a kinematic body, which ignores new values.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// An instant change of velocity, whatever the mass.
    void AddVelocity(Vec3 change) { SetVelocity(_velocity + change); }

    void Fields(FieldVisitor& field) override;

private:
    friend class Motion;
    friend class World;

    void OnEnable() override;
    void OnDisable() override;
    void Refit();

    float _mass = 1;
    float _friction = 0.6f;
    float _bounciness = 0;
    /// The share of its speed that the body loses in a second.
    float _linearDamping = 0;
    float _angularDamping = 0.05f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    Vec3 _velocity;
    std::unique_ptr<Motion> _motion;
};

} // namespace Furrow::Physics

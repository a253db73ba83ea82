/*
 * Guards the body's settings and hands each change of role to the world. Enabling, disabling and a
 * kinematic switch while active all end in Refit, where the world makes or drops the motion.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/World.h"

namespace Furrow::Physics {

Rigidbody::Rigidbody() = default;
// Defined here because destroying the held Motion needs its full type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _velocity = Vec3(0);
    if (IsActiveAndEnabled()) Refit();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_isKinematic || !Math::IsFinite(velocity)) return;
    _velocity = velocity;
    // Without a motion the velocity is just stored. Zero does not wake a sleeping body.
    if (_motion && velocity != Vec3(0)) _motion->Wake();
}

void Rigidbody::Fields(FieldVisitor& field) {
    field("Mass", _mass);
    field("Friction", _friction);
    field("Bounciness", _bounciness);
    field("LinearDamping", _linearDamping);
    field("AngularDamping", _angularDamping);
    field("IsKinematic", _isKinematic);
    field("UseGravity", _useGravity);
    field("FreezeRotation", _freezeRotation);
    field.Require(_mass > 0, "Mass must be above 0");
}

void Rigidbody::OnEnable() { Refit(); }
void Rigidbody::OnDisable() { Refit(); }
void Rigidbody::Refit() { World::Current().Refit(*this); }

} // namespace Furrow::Physics

/*
 * Holds the settings and target rotations of the player's view, and limits its pitch. Each target
 * is copied from its node on first access and returned by reference, so that callers steer the
 * view by writing to it.
 */
#include "Core/Characters/CharacterRotationComponent.h"

#include "Common/Ecs/EntityRecords.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

Quat& CharacterRotationComponent::CharacterRotation() {
    if (!_characterRotation) _characterRotation = SceneNode().LocalRotation();
    return *_characterRotation;
}

Quat& CharacterRotationComponent::CameraRotation() {
    if (!_cameraRotation) _cameraRotation = RootDummy->LocalRotation();
    return *_cameraRotation;
}

// Dividing by w turns x into the tangent of half the pitch, which is limited as an angle and put
// back with w at 1. With limits of -89 and 89, a pitch of 120 ends as x = tan(44.5°), about 0.98.
Quat CharacterRotationComponent::Clamp(Quat rotation) const {
    // A half turn has no w to divide by.
    const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) / (rotation.w == 0 ? 1e-6f : rotation.w);
    const float pitch = Math::Clamp(glm::degrees(2 * std::atan(axis.x)), YClamp.x, YClamp.y);
    return {1, std::tan(glm::radians(pitch) / 2), axis.y, axis.z};
}

void CharacterRotationComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<RefComponent<CharacterRotationComponent>>(entity, {this});
}

void CharacterRotationComponent::Fields(FieldVisitor& field) {
    field("Sensitivity", Sensitivity);
    field("YClamp", YClamp);
    field("Smooth", Smooth);
    field("InterpolationSpeed", InterpolationSpeed);
    field("RootDummy", RootDummy);
    field.Require(static_cast<bool>(RootDummy), "RootDummy must be set");
}

} // namespace Furrow

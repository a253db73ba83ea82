#pragma once

#include <optional>

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// The player's view: the body turns left and right, and the camera's root up and down.
class CharacterRotationComponent final : public AEcsComponent {
public:
    /// Degrees for a full unit of the look stick.
    Vec2 Sensitivity{1, 1};
    /// The pitch's limits, in degrees; up is negative.
    Vec2 YClamp{-89, 89};
    bool Smooth = false;
    float InterpolationSpeed = 45;
    Ref<Node> RootDummy;

    // Where a smooth turn is heading. Until they are set, they are where the view is.
    Quat& CharacterRotation();
    Quat& CameraRotation();

    /// Limits the pitch. The result is not normalised.
    Quat Clamp(Quat rotation) const;

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    std::optional<Quat> _characterRotation;
    std::optional<Quat> _cameraRotation;
};

} // namespace Furrow

/*
 * Turns the player's view either by the look stick or along a forced turn toward a node. Both ways
 * write the target rotations in `CharacterRotationComponent` and then move the nodes, so the stick
 * carries on from the targets that a forced turn has left. The filters keep the two apart: while
 * `IsDuringForceCameraRotation` is on the entity, the stick is ignored.
 */
#include "Core/Characters/CharacterRotationSystems.h"

#include "Core/Characters/CharacterRotationComponent.h"
#include "Core/Input/InputData.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

// Puts the view a share of the way from the given rotations to the targets. The camera's target is
// normalised first because `Clamp` leaves w at 1, and the outer clamp also limits a forced turn,
// whose pitch `AimView` sets without limits.
void BlendView(CharacterRotationComponent& view, Quat fromCamera, Quat fromCharacter, float share) {
    view.RootDummy->SetLocalRotation(
        view.Clamp(Math::Slerp(fromCamera, Math::Normalized(view.CameraRotation()), share)));
    view.SceneNode().SetRotation(Math::Slerp(fromCharacter, view.CharacterRotation(), share));
}

void TurnView(CharacterRotationComponent& view, Vec2 look) {
    const Quat yaw = Math::AngleAxis(look.x * view.Sensitivity.x, Axis::Up);
    // More than a quarter turn at once could carry the pitch over the top, and out at the other limit.
    const Quat pitch = Math::AngleAxis(Math::Clamp(-look.y * view.Sensitivity.y, -90.0f, 90.0f), Axis::Right);
    view.CameraRotation() = view.Clamp(view.CameraRotation() * pitch);
    view.CharacterRotation() = Math::Normalized(view.CharacterRotation() * yaw);

    Node& body = view.SceneNode();
    // A smooth view moves even with the stick at rest, until it reaches its targets. Each run
    // covers a share of what is left: a speed of 45 and a step of 0.01 give 0.45.
    if (view.Smooth) {
        BlendView(view, view.RootDummy->LocalRotation(), body.Rotation(), Time::DeltaTime() * view.InterpolationSpeed);
    } else if (look != Vec2(0)) {
        view.RootDummy->SetLocalRotation(view.Clamp(view.RootDummy->LocalRotation() * pitch));
        body.SetRotation(body.Rotation() * yaw);
    }
}

void AimView(CharacterRotationComponent& view, Vec3 target) {
    const float pitch = Math::ToEuler(Math::LookRotation(target - view.RootDummy->Position())).x;
    view.CameraRotation() = Math::AngleAxis(pitch, Axis::Right);

    // The body turns about its own up axis only. Forward is taken square to that axis and to the
    // target's left, so a target higher or lower does not tilt the body.
    const Vec3 left = Math::LookRotation(target - view.SceneNode().Position()) * -Axis::Right;
    const Vec3 forward = Math::Normalized(glm::cross(view.CharacterRotation() * Axis::Up, left));
    view.CharacterRotation() = Math::LookRotation(forward, glm::cross(left, forward));
}

} // namespace

void CharacterRotationSystem::Run() {
    const Vec2 look = _input.RotateJoystick.Active ? _input.RotateJoystick.Direction : Vec2(0);
    for (auto [entity, view] : _views) TurnView(*view.Value, look);
}

void ForceCameraRotationSystem::Run() {
    for (auto [entity, view, turn] : _turns) {
        turn.CurrentTime += Time::DeltaTime();
        const bool isOver = turn.CurrentTime >= turn.MaxTime;
        // With no target the view holds still, but the time still runs out and frees the stick.
        if (turn.Dummy) {
            AimView(*view.Value, turn.Dummy->Position());
            // The last run takes the whole share, so the turn ends on its target, and a `MaxTime`
            // of 0 never gets to the division. A view that is not smooth faces the target from the
            // first run.
            const float share = view.Value->Smooth && !isOver ? turn.CurrentTime / turn.MaxTime : 1;
            BlendView(*view.Value, turn.FromCameraRotation, turn.FromCharacterRotation, share);
        }
        if (isOver) _turns.World().Del<IsDuringForceCameraRotation>(entity);
    }
}

} // namespace Furrow

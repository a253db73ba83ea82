/*
 * Passes the targets that walkers hold on to their path agents every run, and undoes the effect
 * once a target is gone. An entity without an agent is turned through its node, at once instead of
 * gradually.
 */
#include "Core/AI/AIAgentMovement.h"

#include "Engine/Content/Fields.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void AIAgentMovementComponent::Fields(FieldVisitor& field) {
    field("AI", _ai);
    field.Require(static_cast<bool>(_ai), "AI must be set");
}

void AIAgentMovementSystem::Run() {
    for (auto [entity, movement, target] : _moving) movement.AI->SetDestination(target.TargetPoint);
    for (auto [entity, movement] : _standing) {
        if (movement.AI->HasPath()) movement.AI->ClearPath();
    }
}

void AIAgentRotationSystem::Run() {
    for (auto [entity, movement, body, target] : _turning) {
        // The agent must stop turning the body itself, or it would compete with the rotation set
        // below.
        movement.AI->SetUpdatesRotation(false);
        const Vec3 direction = target.TargetPoint - movement.AI->Position();
        // Within about 0.03 units of the point there is no reliable direction to face, so the
        // rotation stays.
        if (Math::SqrLength(direction) <= 0.001f) continue;
        const float turn = movement.AI->RotationSpeed() * Time::DeltaTime();
        body.Transform->SetRotation(
            Math::RotateTowards(body.Transform->Rotation(), Math::LookRotation(direction), turn));
    }
    for (auto [entity, movement] : _free) movement.AI->SetUpdatesRotation(true);
    for (auto [entity, object, target] : _withoutAgent) {
        object.SceneNode->SetRotation(Math::LookRotation(target.TargetPoint - object.SceneNode->Position()));
    }
}

} // namespace Furrow

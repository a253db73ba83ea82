/*
 * Casts one ray from the main camera in each run and gives the same result to every entity in the
 * character filter. Run decides whether the player is aiming at all, CastFrom does the cast, and
 * MainEntityOf turns the node that was hit into the entity that owns it.
 */
#include "Core/Interactions/Searching/CameraRaycastSystem.h"

#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/SceneData.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

namespace {

LayerMask CameraRayMask() {
    const Layers& layers = Layers::Current();
    const int character = layers.Index("Character");
    // The character's own bit is taken out so that its colliders cannot stop the ray, and the
    // Interact bit is added whatever the helper returns.
    return (Helper::CalculateLayerMask(character, true) & ~MaskOf(character)) | MaskOf(layers.Index("Interact"));
}

PackedEntity MainEntityOf(const Node& hit) {
    // A trigger names its owner directly, so it is asked first. One without an owner reference
    // falls through to the search among the parents.
    if (const auto* trigger = hit.GetComponent<InteractTriggerCollider>()) {
        if (const auto* owner = trigger->TriggerEntity.Find<InteractTriggerOwnerReference>()) return owner->Entity;
    }
    const auto* collector = Helper::GetComponentInParentRecursive<CollisionCollector>(hit);
    return collector ? collector->Entity() : PackedEntity();
}

} // namespace

CameraRaycastSystem::CameraRaycastSystem(Ecs::World& world, SceneData& scene, UIMainService& windows,
                                         ObjectPlacementModeService& placement)
    : _scene(scene), _windows(windows), _placement(placement), _characters(world), _mask(CameraRayMask()) {}

void CameraRaycastSystem::Run() {
    const Render::Camera* camera = _scene.MainCamera();
    // Without a camera the characters keep their last data, whereas not aiming overwrites it with
    // a blank.
    if (!camera) return;
    const bool isAiming = !_windows.IsAnyPopups() && !_placement.HasMode();
    const CameraRaycastData ray = isAiming ? CastFrom(camera->SceneNode()) : CameraRaycastData();
    for (const Ecs::Entity character : _characters) _characters.World().GetOrAdd<CameraRaycastData>(character) = ray;
}

CameraRaycastData CameraRaycastSystem::CastFrom(const Node& eye) const {
    CameraRaycastData ray;
    ray.RaycastOrigin = eye.Position();
    ray.RaycastDirection = eye.Forward();
    // On a miss the origin and direction are still filled in. On a hit Entity may be empty, so
    // WasHit alone does not promise an owner.
    if (const auto hit = Physics::Raycast(ray.RaycastOrigin, ray.RaycastDirection, RaycastLenght, _mask)) {
        ray.WasHit = true;
        ray.Hit = *hit;
        ray.Entity = MainEntityOf(hit->Collider->SceneNode());
    }
    return ray;
}

} // namespace Furrow

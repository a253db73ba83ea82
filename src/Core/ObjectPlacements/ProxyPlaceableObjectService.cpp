/*
 * Turns the camera's line of sight into a point for the hologram, and posts each rotation as a new
 * request entity. GetMovePlaceableObjectPointPosition takes the crossing that
 * TryFindIntersectionPoint gives if it is ahead and near enough, and otherwise goes the full
 * distance along the level heading.
 */
#include "Core/ObjectPlacements/ProxyPlaceableObjectService.h"

#include "Common/Cameras/CameraProvider.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Engine/Render/Camera.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

Ecs::Entity ProxyPlaceableObjectService::RotatePlaceableObjectRequest(RotateDirectionType direction) {
    return EcsFactory::AddNewEntity(_world, Furrow::RotatePlaceableObjectRequest{direction}).Id();
}

Vec3 ProxyPlaceableObjectService::GetMovePlaceableObjectPointPosition(Vec3 pointOnGround) const {
    const Node& camera = _camera.MainCamera().SceneNode();
    const float limit = _assets.Settings().ObjectPlacementsConfig->MaxPlaceableObjectDistance;
    if (const auto point = TryFindIntersectionPoint(pointOnGround)) {
        const Vec3 toPoint = *point - camera.Position();
        // A negative dot product means that the crossing is behind the camera, as when it looks up
        // from above the ground.
        if (glm::dot(camera.Forward(), toPoint) >= 0 && glm::length(toPoint) <= limit) return *point;
    }
    return pointOnGround + Math::Normalized(Math::ProjectOnPlane(camera.Forward(), Axis::Up)) * limit;
}

std::optional<Vec3> ProxyPlaceableObjectService::TryFindIntersectionPoint(Vec3 pointOnGround) const {
    const Node& camera = _camera.MainCamera().SceneNode();
    const float drop = pointOnGround.y - camera.Position().y;
    const Vec3 forward = camera.Forward();
    if (drop == 0 || forward.y == 0) return std::nullopt;
    // With the camera at height 5, the point at 1 and forward.y at -0.5, this goes -4 / -0.5 = 8
    // lengths of forward.
    return camera.Position() + forward * (drop / forward.y);
}

} // namespace Furrow

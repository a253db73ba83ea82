#pragma once

#include <optional>

#include "Engine/Base/Math.h"
#include "Engine/Ecs/World.h"

namespace Furrow {

class AssetProvider;
class CameraProvider;
enum class RotateDirectionType;

/// Where the player aims a hologram, and how to turn it.
class ProxyPlaceableObjectService {
public:
    ProxyPlaceableObjectService(AssetProvider& assets, CameraProvider& camera, Ecs::World& world)
        : _assets(assets), _camera(camera), _world(world) {}

    /// Takes effect in the next update pass.
    Ecs::Entity RotatePlaceableObjectRequest(RotateDirectionType direction);

    /// Under the crosshair at the point's height, or as far ahead as a hologram may go.
    Vec3 GetMovePlaceableObjectPointPosition(Vec3 pointOnGround) const;
    /// Where the line of sight meets the level of the point, which may be behind the camera.
    std::optional<Vec3> TryFindIntersectionPoint(Vec3 pointOnGround) const;

private:
    AssetProvider& _assets;
    CameraProvider& _camera;
    Ecs::World& _world;
};

} // namespace Furrow

#pragma once

#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Render {
class Camera;
}

enum class PointSpaceType { World = 0, Screen = 1 };
enum class PointType { Point = 0, Dummy = 1 };

/// A place in the world or on the screen, fixed or following a node.
struct Point {
    Vec3 Position;
    /// Stands in for `Position` while it lives.
    Ref<Node> Dummy;
    PointSpaceType SpaceType = PointSpaceType::World;
};

namespace ProxyPoints {

Vec3 GetScreenPosition(const Point& point, const Render::Camera& camera);

} // namespace ProxyPoints

/// Random offsets between two radii.
namespace FlightItemsHelper {

/// A level unit vector.
Vec3 GetRandomCircleDirection();
/// Level, in the world.
Vec3 GetCircleScatterOffset(float inner, float outer);
/// Across the screen.
Vec3 GetCircleScatterOffsetUI(float inner, float outer);

} // namespace FlightItemsHelper
} // namespace Furrow

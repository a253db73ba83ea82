/*
 * Turns a point into a screen position, and draws random offsets from a ring, either level in the
 * world or laid across the screen.
 */
#include "Common/FlightItems/Screen/Point.h"

#include <cmath>

#include "Engine/Base/Random.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

Vec3 ProxyPoints::GetScreenPosition(const Point& point, const Render::Camera& camera) {
    // A live dummy wins over the stored position. Either is read in the space that `SpaceType`
    // names.
    const Vec3 position = point.Dummy ? point.Dummy->Position() : point.Position;
    return point.SpaceType == PointSpaceType::Screen ? position : camera.WorldToScreenPoint(position);
}

Vec3 FlightItemsHelper::GetRandomCircleDirection() {
    const float angle = 2 * Math::Pi * GameRandom().Range(0.0f, 1.0f);
    return {std::sin(angle), 0, std::cos(angle)};
}

Vec3 FlightItemsHelper::GetCircleScatterOffset(float inner, float outer) {
    const Vec3 direction = GetRandomCircleDirection();
    return direction * GameRandom().Range(inner, outer);
}

Vec3 FlightItemsHelper::GetCircleScatterOffsetUI(float inner, float outer) {
    const Vec3 level = GetCircleScatterOffset(inner, outer);
    // A level offset has no height, so its z becomes the screen's y: (30, 0, 40) turns into (30,
    // 40, 0).
    return {level.x, level.z, 0};
}

} // namespace Furrow

/*
 * Works out bounds, closest points and ray hits for boxes, spheres and capsules. Each shape is a
 * core box of Extents widened by Radius, so a sphere's core is a point and a capsule's a line
 * along Y. Points and rays are turned into the shape's own space, solved there and turned back.
 */
#include "Engine/Physics/Shape.h"

#include <cmath>
#include <limits>

namespace Furrow::Physics {
namespace {

using Hit = std::optional<Shape::Hit>;

// Takes the latest entry and the earliest exit over the three pairs of faces. With half sizes 1
// and a ray from (-3, 0, 0) along +X, near is 2 and exit is 4, so it hits at 2 with normal -X.
Hit HitBox(Vec3 extents, Vec3 origin, Vec3 direction) {
    Shape::Hit entry{-1, Vec3(0)};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it either misses or leaves the
        // other axes to decide.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * extents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * extents[axis] - origin[axis]) / direction[axis]);
        // On a tie the earlier axis keeps its normal, so a hit on an edge still gets the normal of
        // one face.
        if (near <= entry.Distance) continue;
        entry = {near, Vec3(0)};
        entry.Normal[axis] = side;
    }
    return entry.Distance >= 0 && entry.Distance <= exit ? Hit(entry) : std::nullopt;
}

/// Also serves for an endless cylinder, when the axis's part is taken out of both vectors.
Hit HitRound(float radius, Vec3 origin, Vec3 direction) {
    // This is the squared length, as HitCapsule passes directions shorter than 1. Dividing by it
    // keeps distances in units of the original ray.
    const float speed = Math::SqrLength(direction);
    // A ray along the capsule's axis has nothing left once flattened. The caps decide then.
    if (speed < 1e-12f) return std::nullopt;
    const float nearest = -glm::dot(origin, direction) / speed;
    const float room = radius * radius - Math::SqrLength(origin + direction * nearest);
    if (room < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(room / speed);
    return distance >= 0 ? Hit({distance, Math::Normalized(origin + direction * distance)}) : std::nullopt;
}

Hit HitCapsule(Vec3 extents, float radius, Vec3 origin, Vec3 direction) {
    // Without this, a ray that starts in the middle part could hit a cap's sphere from within.
    if (glm::distance(origin, glm::clamp(origin, -extents, extents)) < radius) return std::nullopt;
    const Vec3 level{1, 0, 1};
    Hit side = HitRound(radius, origin * level, direction * level);
    // The cylinder is endless, so its hit counts only between the centers of the caps.
    if (side && std::abs(origin.y + direction.y * side->Distance) <= extents.y) return side;
    const Hit top = HitRound(radius, origin - extents, direction);
    const Hit bottom = HitRound(radius, origin + extents, direction);
    return !bottom || (top && top->Distance < bottom->Distance) ? top : bottom;
}

} // namespace

bool Shape::IsFinite() const {
    // Anything farther out than this overflows once it is squared.
    constexpr float limit = 1e9f;
    // NaN and infinity fail the comparison as well.
    return Math::IsFinite(Rotation) && glm::length(Center) + glm::length(Extents) + Radius < limit;
}

Bounds Shape::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    Vec3 reach(Radius);
    // Adds up how far each turned half axis reaches. Half sizes (2, 1, 1) turned 90 degrees about
    // Y reach 1 along X and 2 along Z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * Extents[axis];
    return {Center - reach, Center + reach};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(Rotation) * (point - Center);
    const Vec3 core = glm::clamp(local, -Extents, Extents);
    const float distance = glm::distance(local, core);
    // A point inside is its own closest point. Returning here also keeps a zero distance out of
    // the division below.
    if (distance <= Radius) return point;
    return Center + Rotation * (core + (local - core) * (Radius / distance));
}

std::optional<Shape::Hit> Shape::Raycast(Vec3 origin, Vec3 direction) const {
    const Quat inverse = glm::conjugate(Rotation);
    const Vec3 from = inverse * (origin - Center);
    const Vec3 along = inverse * direction;
    auto hit = Kind == Form::Box ? HitBox(Extents, from, along) : HitCapsule(Extents, Radius, from, along);
    if (hit) hit->Normal = Rotation * hit->Normal;
    return hit;
}

Shape Shape::RelativeTo(Vec3 position, Quat rotation) const {
    const Quat inverse = glm::conjugate(rotation);
    return {Kind, Extents, Radius, inverse * (Center - position), inverse * Rotation};
}

bool Shape::Resembles(const Shape& other) const {
    const float apart =
        glm::distance(Center, other.Center) + glm::distance(Extents, other.Extents) + std::abs(Radius - other.Radius);
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about half a degree.
    return Kind == other.Kind && apart < 0.001f && std::abs(glm::dot(Rotation, other.Rotation)) > 0.99999f;
}

} // namespace Furrow::Physics

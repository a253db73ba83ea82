#include "Engine/Physics/Bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Furrow::Physics {
namespace {

/// A shape with no thickness, as at scale 0, would give a body no inertia.
constexpr float LeastExtent = 0.001f;

} // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    const float radius = std::max(shape.Radius, LeastExtent);
    if (shape.Kind == Shape::Form::Sphere) return std::make_unique<btSphereShape>(radius);
    if (shape.Kind == Shape::Form::Capsule) return std::make_unique<btCapsuleShape>(radius, shape.Extents.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.Extents, LeastExtent)));
}

bool Overlap(const Shape& first, const Shape& second) {
    // Every form is a box, which may be flat, grown by its radius: measure between the boxes.
    btBoxShape firstCore(ToBullet(first.Extents));
    btBoxShape secondCore(ToBullet(second.Extents));
    firstCore.setMargin(0);
    secondCore.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&firstCore, ToBullet(first.Center, first.Rotation), &secondCore,
                                                 ToBullet(second.Center, second.Rotation), {1, 0, 0}, result);
    return !apart || result.distance <= first.Radius + second.Radius;
}

} // namespace Furrow::Physics

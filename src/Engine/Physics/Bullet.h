#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/Shape.h"

/// Between the engine's types and Bullet's. Only this folder's own files may include it.
namespace Furrow::Physics {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline btDbvtVolume ToBullet(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Without the pose.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape);
bool Overlap(const Shape& first, const Shape& second);

} // namespace Furrow::Physics

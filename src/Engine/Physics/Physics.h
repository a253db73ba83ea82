#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Content/Layers.h"
#include "Engine/Physics/Collider.h"

/// Queries see transforms as they are now, and obey their own mask and not the layer matrix.
namespace Furrow::Physics {

inline constexpr float Gravity = 9.81f;

enum class Triggers { Ignore, Include };

struct RaycastHit {
    Ref<Physics::Collider> Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
};

/// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = AllLayers,
                                  Triggers triggers = Triggers::Ignore);

/// Fills `found`, oldest collider first. A caller that keeps the list allocates nothing.
void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found,
                   Triggers triggers = Triggers::Include);
/// The solid colliders, static or kinematic, whose bounds reach into these.
void FindObstacles(const Bounds& bounds, LayerMask mask, std::vector<Collider*>& found);

/// Holds until it is taken back or either collider is destroyed.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

/// Takes in what has moved since the last query or step.
void SyncTransforms();
/// Raised with the bounds and the layer at which an obstacle has come or gone, as its change is taken in. A listener
/// must not make queries.
Signal<const Bounds&, int>& OnObstacleChanged();

} // namespace Furrow::Physics

#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Physics/Physics.h"

namespace Furrow {

/// On the player: what lies under the crosshair. All of it is zero while a popup is open or an object is being placed.
struct CameraRaycastData {
    /// The owner of what was hit, if it has one. This and `Hit` mean something only while `WasHit` is set.
    PackedEntity Entity;
    Physics::RaycastHit Hit;
    bool WasHit = false;
    Vec3 RaycastOrigin;
    Vec3 RaycastDirection;
};

} // namespace Furrow

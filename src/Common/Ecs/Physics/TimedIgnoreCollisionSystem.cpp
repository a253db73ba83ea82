/*
 * Restores collisions between a pair when its duration is over, then drops the record.
 */
#include "Common/Ecs/Physics/TimedIgnoreCollisionSystem.h"

#include "Engine/Scene/Time.h"

namespace Furrow {

void TimedIgnoreCollisionSystem::Run() {
    for (auto [entity, pair] : _pairs) {
        // A pair missing colliders on either side skips the wait and loses its record at once.
        if (pair.First.Has<AllColliders>() && pair.Second.Has<AllColliders>()) {
            if (Time::Now() - pair.StartTime < pair.Duration) continue;
            ProxyPhysics::SetCollisionsIgnored(pair.First, pair.Second, false);
        }
        _pairs.World().Del<TimedIgnoreCollision>(entity);
    }
}

} // namespace Furrow

#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

/// The entity's node was activated.
struct EnableRequest {
    PackedEntity Entity;
};

/// The entity's node was deactivated.
struct DisableRequest {
    PackedEntity Entity;
};

namespace ProxyEcsRequests {

// Each gives the request's own entity.
Ecs::Entity EnableRequest(Ecs::Entity entity, Ecs::World& world);
Ecs::Entity DisableRequest(Ecs::Entity entity, Ecs::World& world);

inline void DeleteRequest(Ecs::Entity request, Ecs::World& world) { world.Delete(request); }

} // namespace ProxyEcsRequests

} // namespace Furrow

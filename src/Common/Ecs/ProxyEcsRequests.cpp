/*
 * Each call puts its request on a new entity, with the target held in packed form, and returns
 * that new entity's id.
 */
#include "Common/Ecs/ProxyEcsRequests.h"

#include "Common/Ecs/EcsFactory.h"

namespace Furrow::ProxyEcsRequests {

Ecs::Entity EnableRequest(Ecs::Entity entity, Ecs::World& world) {
    return EcsFactory::AddNewEntity(world, Furrow::EnableRequest{world.Pack(entity)}).Id();
}

Ecs::Entity DisableRequest(Ecs::Entity entity, Ecs::World& world) {
    return EcsFactory::AddNewEntity(world, Furrow::DisableRequest{world.Pack(entity)}).Id();
}

} // namespace Furrow::ProxyEcsRequests

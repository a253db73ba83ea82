/*
 * Ties a scene node to an entity, new or given, and finds the node again from the entity.
 */
#include "Common/Ecs/EcsFactory.h"

#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Guid/Guid.h"
#include "Common/Utils/Helper.h"

namespace Furrow::EcsFactory {

PackedEntity RegisterInEcs(Node& node, Ecs::World& world, std::optional<Ecs::Entity> id) {
    const PackedEntity entity = world.Pack(id ? *id : world.NewEntity());
    Helper::GetOrAddComponent<EntityEcsComponent>(node);
    // On a new entity, the records added below don't exist yet while the converters run.
    for (AEcsComponent* converter : node.GetComponents<AEcsComponent>()) converter->Attach(entity);

    // A record that a converter or an earlier registration made is kept and pointed at this node.
    entity.GetOrCreate<SceneNodeComponent>().SceneNode = node;
    entity.GetOrCreate<TransformComponent>().Transform = node;
    if (const Guid* guid = node.GetComponent<Guid>()) entity.GetOrCreate<GuidHolder>().Id = guid->Id();
    return entity;
}

Node* NodeOf(PackedEntity entity) {
    const auto* link = entity.Find<SceneNodeComponent>();
    // Null both for an entity without the record and for a record whose reference is empty.
    return link ? link->SceneNode.Get() : nullptr;
}

} // namespace Furrow::EcsFactory

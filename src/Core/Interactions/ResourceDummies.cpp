/*
 * Copies the node where items leave or arrive from each scene component into the matching record
 * on its entity, which lets other code find the place without the component.
 */
#include "Core/Interactions/ResourceDummies.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void ResourceGiverComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.GetOrAdd<ResourceGiver>(entity).Dummy = _dummy ? *_dummy : SceneNode();
}

void ResourceGiverComponent::Fields(FieldVisitor& field) { field("Dummy", _dummy); }

void ResourceReceiverComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.GetOrAdd<ResourceReceiver>(entity).Dummy = _dummy ? *_dummy : SceneNode();
}

void ResourceReceiverComponent::Fields(FieldVisitor& field) { field("Dummy", _dummy); }

} // namespace Furrow

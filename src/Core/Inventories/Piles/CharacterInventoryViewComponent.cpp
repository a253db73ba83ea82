/*
 * Puts the stages set in content onto the entity as ECS data. If the entity already has a
 * CharacterInventoryView, its stages are replaced.
 */
#include "Core/Inventories/Piles/CharacterInventoryViewComponent.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void CharacterInventoryViewComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.GetOrAdd<CharacterInventoryView>(entity).Stages = _stages;
}

void CharacterInventoryViewComponent::Fields(FieldVisitor& field) { field("Stages", _stages); }

} // namespace Furrow

/*
 * Reads a speed multiplier from the content's fields and puts it on the entity as a
 * `MovementAccelerator` record.
 */
#include "Core/Characters/MovementAccelerator.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void MovementAcceleratorComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<MovementAccelerator>(entity, {_speedMultiplier});
}

void MovementAcceleratorComponent::Fields(FieldVisitor& field) { field("SpeedMultiplier", _speedMultiplier); }

} // namespace Furrow

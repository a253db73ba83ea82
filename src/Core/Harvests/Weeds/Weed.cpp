/*
 * Makes an entity a weed that can be mined with a set tool and has its durability as health.
 */
#include "Core/Harvests/Weeds/Weed.h"

#include "Core/Damages/Health.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void WeedComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<Weed>(entity);
    // Rewards appear at the weed's own node.
    world.Add(entity, MiningObject{.ToolType = _toolType, .SpawnRewardDummy = SceneNode()});
    world.Add(entity, Health{_durability});
}

void WeedComponent::Fields(FieldVisitor& field) {
    field("ToolType", _toolType);
    field("Durability", _durability);
    // Zero is refused too, since this value becomes the weed's Health.
    field.Require(_durability > 0, "Durability must be above 0");
}

} // namespace Furrow

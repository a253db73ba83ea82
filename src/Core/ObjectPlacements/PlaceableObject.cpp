/*
 * Puts the hologram prefab from content on the entity as a PlaceableObject, and reads the object's
 * id from its node.
 */
#include "Core/ObjectPlacements/PlaceableObject.h"

#include "Common/Guid/Guid.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

std::string PlaceableObjectComponent::Id() const {
    const Guid* guid = SceneNode().GetComponent<Guid>();
    return guid ? guid->Id() : std::string();
}

void PlaceableObjectComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // An unset prefab is passed on as it is; ObjectPlacementModeService then uses the object
    // itself as hologram.
    world.Add<PlaceableObject>(entity, {_hologramPrefab});
}

void PlaceableObjectComponent::Fields(FieldVisitor& field) { field("HologramPrefab", _hologramPrefab); }

} // namespace Furrow

/*
 * Turns a zone node into an entity component and marks its colliders as part of the zone.
 */
#include "Core/ObjectPlacements/PlaceObjectModeZone.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Physics/Collider.h"

namespace Furrow {

void PlaceObjectModeZoneData::Fields(FieldVisitor& field) { field("View", View); }

void PlaceObjectModeZoneComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<PlaceObjectModeZone>(entity, {_data});
    // Inactive colliders are included, and a collider that already has the trigger does not get a
    // second one.
    for (const auto* collider : SceneNode().GetComponentsInChildren<Physics::Collider>(Inactive::Include)) {
        Helper::GetOrAddComponent<PlaceObjectModeZoneTrigger>(*collider);
    }
}

void PlaceObjectModeZoneComponent::Fields(FieldVisitor& field) { field("Data", _data); }

} // namespace Furrow

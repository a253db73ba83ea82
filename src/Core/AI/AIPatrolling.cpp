/*
 * Builds a patrol zone from its shape and its node's position, and draws the shape while the
 * component is enabled.
 */
#include "Core/AI/AIPatrolling.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Gizmos.h"

namespace Furrow {

void PatrolZoneComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    PatrolZone& zone = world.Add<PatrolZone>(entity);
    Codec<std::unique_ptr<ZoneData>>::Copy(zone.Data, _zoneData);
    // The position is read once, here, from the node.
    zone.Zone = zone.Data->Create(SceneNode().Position());
}

void PatrolZoneComponent::Fields(FieldVisitor& field) {
    field("ZoneData", _zoneData);
    field("GizmosColor", _gizmosColor);
    field.Require(_zoneData != nullptr, "ZoneData must be set");
}

void PatrolZoneComponent::OnEnable() {
    // The callback captures this component, so OnDisable must drop the subscription.
    _drawing = Render::Gizmos::Current().OnDraw.Connect(
        [this] { _zoneData->DrawGizmos(SceneNode().Position(), _gizmosColor); });
}

void AIPatrollingComponent::Fields(FieldVisitor& field) { field("PatrolZone", _patrolZone); }

} // namespace Furrow

#pragma once

#include <memory>

#include "Common/Ecs/AEcsComponent.h"
#include "Core/AI/Zones.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

struct PatrolZone {
    /// Its own copy of the shape, so that the zone does not depend on the node.
    std::unique_ptr<ZoneData> Data;
    std::unique_ptr<Furrow::Zone> Zone;
};

/// Ground around its node that walkers wander over.
class PatrolZoneComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override { _drawing.Reset(); }

    std::unique_ptr<ZoneData> _zoneData;
    Color _gizmosColor{1, 0.92156863f, 0.015686275f, 1};
    Subscription _drawing;
};

/// A walker that wanders over a zone.
struct AIPatrolling {
    Ref<PatrolZoneComponent> PatrolZone;
};

struct AIPatrollingTarget {
    /// The zone's.
    PackedEntity Entity;
    /// The point that is being walked to.
    Vec3 Position;
};

class AIPatrollingComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override { world.Add<AIPatrolling>(entity, {_patrolZone}); }
    void Fields(FieldVisitor& field) override;

private:
    Ref<PatrolZoneComponent> _patrolZone;
};

} // namespace Furrow

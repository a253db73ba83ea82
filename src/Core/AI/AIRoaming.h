#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// Only a key, which ties walkers to their sets of waypoints.
class WaypointConfig final : public Asset {};

struct AIWaypoints {
    const WaypointConfig* WaypointType = nullptr;
    std::vector<Ref<Node>> Dummies;
};

/// A walker that goes from waypoint to waypoint.
struct AIRoaming {
    float NearRadius = 0.3f;
    const WaypointConfig* WaypointType = nullptr;
    std::vector<Ref<Node>> DisableWhileMoving;
    std::vector<Ref<Node>> Waypoints;
    Ref<Node> CurrentWaypoint;
    Ref<Node> LastWaypoint;

    /// Whether there is an active one other than the last.
    bool CheckWaypointAvailable() const;
    /// Any active one other than the current, which stays when there is none.
    void ChooseNewWaypoint();
    void SetMoving(bool moving) const;
};

class WaypointsComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    AIWaypoints _waypoints;
};

class AIRoamingComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override { world.Add(entity, _roaming); }
    void Fields(FieldVisitor& field) override;

private:
    AIRoaming _roaming;
};

} // namespace Furrow

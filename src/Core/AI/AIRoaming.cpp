/*
 * Keeps a walker's current and last waypoints and picks the next at random from the active ones in
 * its list.
 */
#include "Core/AI/AIRoaming.h"

#include <algorithm>

#include "Common/Utils/Helper.h"
#include "Common/Utils/RandomUtils.h"
#include "Engine/Content/Fields.h"

namespace Furrow {
namespace {

bool IsOtherWaypoint(const Node* waypoint, const Node* than) {
    return waypoint && waypoint != than && waypoint->ActiveInHierarchy();
}

} // namespace

bool AIRoaming::CheckWaypointAvailable() const {
    return std::any_of(Waypoints.begin(), Waypoints.end(),
                       [this](const Node* waypoint) { return IsOtherWaypoint(waypoint, LastWaypoint); });
}

void AIRoaming::ChooseNewWaypoint() {
    // This happens even when no candidate is found; both fields then name the same waypoint.
    LastWaypoint = CurrentWaypoint;
    std::vector<Ref<Node>> candidates = Waypoints;
    std::erase_if(candidates, [this](const Node* waypoint) { return !IsOtherWaypoint(waypoint, CurrentWaypoint); });
    // Equal weights give each entry the same chance. With A, B and an inactive C, a walker at B
    // can only get A, and B becomes the last.
    if (!candidates.empty())
        CurrentWaypoint = RandomUtils::GetRandomByWeight(candidates, [](const Node*) { return 1.0f; });
}

void AIRoaming::SetMoving(bool moving) const { Helper::SafeSetActive(DisableWhileMoving, !moving); }

void WaypointsComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // A set without a type adds no record, so it cannot match a walker whose own type is null.
    if (_waypoints.WaypointType) world.Add(entity, _waypoints);
}

void WaypointsComponent::Fields(FieldVisitor& field) {
    field("WaypointType", _waypoints.WaypointType);
    field("Dummies", _waypoints.Dummies);
}

void AIRoamingComponent::Fields(FieldVisitor& field) {
    field("NearRadius", _roaming.NearRadius);
    field("WaypointType", _roaming.WaypointType);
    field("DisableWhileMoving", _roaming.DisableWhileMoving);
}

} // namespace Furrow

/*
 * Keeps one walk map for each different profile and moves the agents in the navigation phase.
 * Obstacle changes are passed on to every map, and the free functions use the current run's maps.
 */
#include "Engine/Navigation/Navigator.h"

#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Navigation {

Navigator::Navigator() {
    _subscriptions += Runtime::Current().On(Phase::Navigation).Connect([this] { MoveAgents(); });
    _subscriptions += Physics::OnObstacleChanged().Connect([this](const Bounds& bounds, int layer) {
        for (const auto& map : _maps) map->OnObstacleChanged(bounds, layer);
    });
}

WalkMap& Navigator::MapFor(const Profile& profile) {
    Physics::SyncTransforms();
    for (const auto& map : _maps) {
        if (map->For() == profile) return *map;
    }
    // Held by pointer, so that references handed out earlier stay good when `_maps` grows.
    return *_maps.emplace_back(std::make_unique<WalkMap>(profile));
}

void Navigator::MoveAgents() {
    // `PathAgent::Advance` divides by the time step, so a step of 0 must not reach it.
    if (Time::DeltaTime() <= 0) return;
    for (PathAgent* agent : Agents) agent->Advance(*this, Time::DeltaTime());
}

Path FindPath(const Profile& profile, Vec3 start, Vec3 goal, float reach) {
    Navigator& navigator = Navigator::Current();
    Path path;
    navigator.Search.Find(navigator.MapFor(profile), start, goal, reach, path);
    return path;
}

bool IsClear(const Profile& profile, Vec3 from, Vec3 to) {
    return Math::IsFinite(from) && Math::IsFinite(to) && Navigator::Current().MapFor(profile).IsClear(from, to);
}

} // namespace Furrow::Navigation

#pragma once

#include <memory>
#include <vector>

#include "Engine/Navigation/PathSearch.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow::Navigation {

class PathAgent;
class PathObstacle;

/// The run's walk maps, and everybody who walks on them.
class Navigator final : public RuntimeModule {
public:
    Navigator();

    static Navigator& Current() { return Runtime::Current().Module<Navigator>(); }

    /// As the colliders stand now.
    WalkMap& MapFor(const Profile& profile);

    PathSearch Search;
    std::vector<PathAgent*> Agents;
    /// The agents too.
    std::vector<PathObstacle*> Obstacles;

private:
    void MoveAgents();

    std::vector<std::unique_ptr<WalkMap>> _maps;
    Subscriptions _subscriptions;
};

} // namespace Furrow::Navigation

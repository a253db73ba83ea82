#pragma once

#include <vector>

#include "Engine/Base/Math.h"

/// Finds ways over level ground, around the static and kinematic colliders as they stand now.
namespace Furrow::Navigation {

/// The build of whoever walks, which decides what is in the way.
struct Profile {
    float Radius = 0.4f;
    /// What lies wholly below the step or above the height, both measured from y = 0, is no obstacle.
    float StepHeight = 0.3f;
    float Height = 1.8f;
    /// Only what collides with this layer is in the way.
    int Layer = 0;

    friend bool operator==(const Profile&, const Profile&) = default;
};

struct Path {
    /// The points to walk to in straight lines, without the start and at its height.
    std::vector<Vec3> Corners;
    /// False when the goal cannot be reached; the corners then lead as near to it as one can get.
    bool IsComplete = false;
};

/// The shortest way to within `reach` of the goal, measured along the ground. A start that is too near to an
/// obstacle is left by the shortest way.
Path FindPath(const Profile& profile, Vec3 start, Vec3 goal, float reach = 0);

/// Whether one can walk straight from one point to the other.
bool IsClear(const Profile& profile, Vec3 from, Vec3 to);

} // namespace Furrow::Navigation

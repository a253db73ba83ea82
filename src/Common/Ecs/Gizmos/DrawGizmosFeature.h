/*
 * Declares the debug shapes that can be requested and the system that draws them. A shape is asked
 * for by adding its record to the world that the system was built on.
 */
#pragma once

#include <vector>

#include "Common/Ecs/Feature.h"
#include "Engine/Base/Math.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

// Post it on an entity of its own, as with the other requests here: the whole entity is deleted
// once the box is drawn, not just this record.
struct DrawBoxGizmosRequest {
    Vec3 Center;
    Vec3 Size;
};

struct DrawSphereGizmosRequest {
    Vec3 Center;
    float Radius = 0;
};

/// The points at which a placed object feels for the ground.
struct DrawPlaceableObjectInModeGizmosRequest {
    std::vector<Vec3> Points;
    float PointRadius = 0;
    // Length of the line drawn straight down from each point.
    float DownLineDistance = 0;
};

/// Draws each debug request once.
class OnDrawGizmosSystem final : public Ecs::IRunSystem {
public:
    explicit OnDrawGizmosSystem(Ecs::World& world)
        : _world(world), _boxes(world), _spheres(world), _placeables(world) {}
    void Run() override;

private:
    static void DrawPoints(const DrawPlaceableObjectInModeGizmosRequest& request);

    Ecs::World& _world;
    Ecs::Filter<Inc<DrawBoxGizmosRequest>> _boxes;
    Ecs::Filter<Inc<DrawSphereGizmosRequest>> _spheres;
    Ecs::Filter<Inc<DrawPlaceableObjectInModeGizmosRequest>> _placeables;
};

class DrawGizmosFeature final : public Feature {
public:
    explicit DrawGizmosFeature(ISystemFactory& factory);
};

} // namespace Furrow

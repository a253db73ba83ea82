#pragma once

#include <vector>

#include "Engine/Render/Modelling/Faces.h"
#include "Engine/Render/Modelling/Palette.h"

namespace Furrow::Render {

/// A round sheet of land whose triangles grow with the distance from its middle. It is level outside its hills.
struct Terrain {
    /// An oval of another colour.
    struct Patch {
        Vec2 At;
        Vec2 Radii{1};
        Paint Color;

        void Fields(FieldVisitor& field);
    };

    float Radius = 100;
    /// The side of a triangle: this much, or this share of its distance from the middle if that is more.
    float Cell = 2;
    float Growth = 0.1f;
    /// Each is x, z, radius and height. Where they overlap they add up.
    std::vector<Vec4> Hills;
    /// The land drifts between these two over about `Drift` metres.
    Paint Light, Dark;
    float Drift = 10;
    std::vector<Patch> Patches;

    float HeightAt(Vec2 point) const;
    Faces Build(std::uint64_t seed) const;
    void Fields(FieldVisitor& field);

private:
    Vec3 ColorAt(Vec2 point) const;
};

} // namespace Furrow::Render

/*
 * Builds a coarser shape of one part for the far mesh. Sizes are measured in grains: the part's
 * own copy loses roundness and bevels that span too few of them, `BuildShape` makes the faces, and
 * what is still too small is dropped afterwards.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Render/Modelling/ModelPart.h"
#include "Engine/Render/Modelling/Shapes.h"

namespace Furrow::Render {
namespace {

/// About two pixels, in metres, where far meshes begin.
constexpr float FarGrain = 0.03f;

float WidestRadius(const ModelPart& part) {
    float radius = part.Torus ? part.Torus->y : part.Cylinder.value_or(part.Cone.value_or(Vec2(0))).x;
    for (const Vec2& point : part.Lathe) radius = std::max(radius, point.x);
    for (const Vec4& point : part.Tube) radius = std::max(radius, point.w);
    return radius;
}

/// Drops the inner points that lie close to the line between their neighbours.
void Straighten(std::vector<Vec2>& points, float tolerance) {
    for (std::size_t index = 1; index + 1 < points.size() && points.size() > 3; ++index) {
        const Vec2 along = Math::Normalized(points[index + 1] - points[index - 1]);
        const Vec2 out = points[index] - points[index - 1];
        // The cross product with a unit vector is the distance from the line. After an erase the
        // loop steps over the point that moved up, so two neighbours are not dropped in a row.
        if (std::abs(along.x * out.y - along.y * out.x) < tolerance)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void LessenRoundness(ModelPart& part, float grain) {
    const float radius = WidestRadius(part) / grain;
    // Stripes are given out by side, so a striped part keeps its number of sides. A radius of 0.08
    // at scale 1 is 2.7 grains and gets at most 4 sides.
    if (part.Stripes.List.empty() && !part.Disc && radius < 6) {
        part.Sides = std::min(part.Sides.value_or(8), radius < 1 ? 3 : radius < 3 ? 4 : 6);
        part.Ribs = 0;
    }
    if (part.Sphere) {
        const float longest = std::max({part.Sphere->x, part.Sphere->y, part.Sphere->z}) / grain;
        if (longest < 8) part.Detail = std::min(part.Detail, longest < 2.5f ? 0 : 1);
    }
    if (part.Leaf && part.Leaf->y < 15 * grain)
        part.Segments = std::min(part.Segments.value_or(2), part.Leaf->y < 5 * grain ? 1 : 2);
    Straighten(part.Lathe, grain * 0.7f);
    Straighten(part.Extrude, grain * 0.7f);
}

} // namespace

Faces BuildFarShape(ModelPart part, float scale) {
    // A part that its groups enlarge twice shows details half as small, so its grain is 0.015.
    const float grain = FarGrain / scale;
    if (part.Bevel < 1.5f * grain) part.Bevel = 0;
    LessenRoundness(part, grain);
    Faces faces = BuildShape(part);
    const Vec3 size = BoundsOf(faces).Size();
    if (std::max({size.x, size.y, size.z}) < 1.5f * grain) return {};
    // Of a thin slab, only the two broad faces show.
    for (int axis = 0; axis < 3 && (part.Box || !part.Extrude.empty()); ++axis) {
        const bool broad = std::min(size[(axis + 1) % 3], size[(axis + 2) % 3]) > 3 * size[axis];
        if (size[axis] > 1.1f * grain || !broad) continue;
        // The rim's normals have no share along the thin axis. The test for exactly 0 relies on
        // the shape not being turned or deformed yet.
        std::erase_if(faces, [axis](const Face& face) { return face.AreaNormal()[axis] == 0; });
    }
    return faces;
}

} // namespace Furrow::Render

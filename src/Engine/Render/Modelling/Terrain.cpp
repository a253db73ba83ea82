/*
 * Builds a round sheet of land from rings of points round the origin. Build sets each ring a step
 * further out, shifts its points at random, lifts them by HeightAt and lets JoinRings fill the gap
 * to the ring before. Colours come last, as ColorAt is asked at the centre of each finished face.
 * The same seed and settings give the same land.
 */
#include "Engine/Render/Modelling/Terrain.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Render {
namespace {

/// Zips two closed loops together, whatever their lengths.
void JoinRings(Faces& faces, const std::vector<Vec3>& inner, const std::vector<Vec3>& outer) {
    // Wraps round, so the index one past the end closes the ring at its first point.
    const auto at = [](const std::vector<Vec3>& ring, std::size_t index) { return ring[index % ring.size()]; };
    std::size_t in = 0, out = 0;
    while (in < inner.size() || out < outer.size()) {
        // Compares the middles of the next edge on each ring, as shares of a turn, and moves along
        // the one that lags. Multiplying crosswise keeps it in whole numbers. Each edge is used
        // once, so rings of 7 and 13 points give 20 faces.
        const bool outerIsBehind = (2 * out + 1) * inner.size() <= (2 * in + 1) * outer.size();
        const Vec3 from = at(inner, in), to = at(outer, out);
        const bool alongOuter = in == inner.size() || (out < outer.size() && outerIsBehind);
        AddFace(faces, {from, to, alongOuter ? at(outer, ++out) : at(inner, ++in)});
    }
}

} // namespace

float Terrain::HeightAt(Vec2 point) const {
    float height = 0;
    for (const Vec4& hill : Hills) {
        const float out = glm::distance(point, Vec2(hill)) / hill.z;
        // A cosine slope, level at the top and at the foot: a hill of radius 10 and height 4 adds
        // 2 at a distance of 5.
        if (out < 1) height += hill.w * (1 + std::cos(out * Math::Pi)) / 2;
    }
    return height;
}

Vec3 Terrain::ColorAt(Vec2 point) const {
    // The divisor grows with the distance from the middle, so the drifts get wider further out.
    const Vec2 p = point / (Drift + glm::length(point) * 0.25f) * 3.0f;
    const float drift =
        std::sin(p.x + 1.7f * std::sin(p.y * 0.8f)) * std::sin(p.y * 1.1f + 1.3f * std::cos(p.x * 0.7f));
    Vec3 color = glm::mix(Dark.Rgb(), Light.Rgb(), 0.5f + 0.5f * drift);
    for (const Patch& patch : Patches) {
        const float out = glm::length((point - patch.At) / patch.Radii);
        // The oval's outer fifth blends into the land: halfway at 0.9, full from 0.8 inward.
        // Outside, the share must stop at 0, which is left to InverseLerp. Later patches cover
        // earlier ones.
        color = glm::mix(color, patch.Color.Rgb(), Math::InverseLerp(1, 0.8f, out));
    }
    return color;
}

Faces Terrain::Build(std::uint64_t seed) const {
    RandomSource random(seed);
    Faces faces;
    std::vector<Vec3> inner{{0, HeightAt({0, 0}), 0}};
    for (float radius = 0; radius < Radius;) {
        // With a Cell of 2 and a Growth of 0.1 the steps stay at 2 up to a radius of 20 and grow
        // from there. The last ring may pass Radius.
        const float step = std::max(Cell, radius * Growth);
        radius += step;
        // Rounded up, so points stand no more than a step apart along the ring. The first ring
        // always has 7, from 2 * pi.
        std::vector<Vec3> outer(static_cast<std::size_t>(Math::CeilToInt(2 * Math::Pi * radius / step)));
        for (std::size_t index = 0; index < outer.size(); ++index) {
            const float angle = 2 * Math::Pi * static_cast<float>(index) / static_cast<float>(outer.size());
            const Vec2 point =
                Vec2(std::sin(angle), std::cos(angle)) * radius + random.InsideUnitCircle() * step * 0.28f;
            outer[index] = {point.x, HeightAt(point), point.y};
        }
        JoinRings(faces, inner, outer);
        inner = std::move(outer);
    }
    for (Face& face : faces) {
        const Vec3 center = face.Center();
        const Vec3 color = ColorAt({center.x, center.z});
        // All corners take one colour, so each face is a single flat tone.
        for (Corner& corner : face.Corners()) corner.Rgb = color;
    }
    return faces;
}

void Terrain::Patch::Fields(FieldVisitor& field) {
    field("At", At);
    field("Radii", Radii);
    field("Color", Color);
}

void Terrain::Fields(FieldVisitor& field) {
    field("Radius", Radius);
    field("Cell", Cell);
    field("Growth", Growth);
    field("Hills", Hills);
    field("Light", Light);
    field("Dark", Dark);
    field("Drift", Drift);
    field("Patches", Patches);
    // The rings reach out to twice the radius and a cell, whose round must still be a number.
    field.Require(Cell > 0 && Growth >= 0.02f && Growth <= 1 && Radius < Cell * 1000 && Drift > 0 &&
                      std::isfinite(2 * Math::Pi * (2 * Radius + Cell)),
                  "Cell and Drift must be above 0, Growth from 0.02 to 1, and Radius under 1000 cells and far "
                  "below the largest number");
}

} // namespace Furrow::Render

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Render {

struct Corner {
    Vec3 Position;
    /// Zero takes the normal of the face.
    Vec3 Normal;
    Vec3 Rgb{1};
    float Sway = 0;
};

/// A triangle or a quad of a model that is being built. It looks along the cross product of its first two edges.
struct Face {
    std::array<Corner, 4> Points;
    std::size_t Count = 0;
    /// Which side of a lathe it lies on.
    int Side = 0;
    /// Below 0 it takes its group's.
    float Glow = -1;

    std::span<Corner> Corners() { return {Points.data(), Count}; }
    std::span<const Corner> Corners() const { return {Points.data(), Count}; }
    /// As long as twice its area.
    Vec3 AreaNormal() const;
    Vec3 Center() const;
    void Flip();
};

using Faces = std::vector<Face>;

/// Corners that coincide count once; with fewer than three left, nothing is added.
void AddFace(Faces& faces, std::initializer_list<Vec3> points, int side = 0);
Bounds BoundsOf(const Faces& faces);

// These move corners that coincide in the same way, so a closed shape stays closed.
void Transform(Faces& faces, const Mat4& matrix);
void TaperAndTwist(Faces& faces, Vec2 taper, float twistDegrees);
void Bend(Faces& faces, float degrees);
void Jitter(Faces& faces, float metres, std::uint64_t seed);
/// Gives each corner the mean normal of the faces that meet there at no sharp edge.
void Smooth(Faces& faces);

} // namespace Furrow::Render

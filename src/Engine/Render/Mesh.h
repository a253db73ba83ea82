#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Render {

/// Laid out as the host uploads it.
struct Vertex {
    Vec3 Position;
    std::array<std::int8_t, 3> Normal{};
    /// How far the wind moves it; 127 is `MaxSway`.
    std::int8_t Sway = 0;
    std::array<std::uint8_t, 3> Rgb{};
    /// 255 shows the colour as it is, whatever the light.
    std::uint8_t Glow = 0;

    static constexpr float MaxSway = 0.25f;
};

/// A far mesh leaves out what is only a pixel or two across from there: bevels, thin edges, the roundness of small
/// parts.
enum class Range { Near, Far };

/// Coloured triangles. One that is seen from outside runs clockwise.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Furrow::Bounds Bounds;
    /// The area of the face that a point of its surface lies in, on average.
    float FaceArea = 0;
    /// Never used twice in a process, so the host can keep its copy under it.
    std::uint32_t Id = 0;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

} // namespace Furrow::Render

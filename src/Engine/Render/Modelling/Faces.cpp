/*
 * Makes, measures and deforms the loose faces that models are built from. Faces share no corners,
 * so a shape stays closed only because equal positions are always moved to equal positions. The
 * deformations leave normals alone while `Transform` turns them, so `Smooth` belongs after the
 * former and may come before the latter.
 */
#include "Engine/Render/Modelling/Faces.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "Engine/Base/Random.h"

namespace Furrow::Render {
namespace {

/// The same for points that differ by rounding alone. The offset keeps round numbers away from a cell's edge.
std::uint64_t PointKey(Vec3 point) {
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Cells are half a millimetre wide. A coordinate of 1 gives 2000.377, so a tiny error
        // either way stays in cell 2000, where without the offset it could fall into 1999.
        const auto cell = static_cast<std::uint32_t>(Math::FloorToInt(point[axis] * 2000.0 + 0.377));
        key = RandomSource(key + cell).Next();
    }
    return key;
}

template <class Change>
void MoveCorners(Faces& faces, Change change) {
    for (Face& face : faces) {
        for (Corner& corner : face.Corners()) corner.Position = change(corner.Position);
    }
}

} // namespace

Vec3 Face::AreaNormal() const {
    const Vec3 last = Points[Count == 4 ? 3 : 0].Position;
    // For a quad this crosses the two diagonals, which also works when it is not flat. For a
    // triangle the second one becomes the edge from point 1 back to point 0.
    return glm::cross(Points[2].Position - Points[0].Position, last - Points[1].Position);
}

Vec3 Face::Center() const {
    Vec3 sum{0};
    for (const Corner& corner : Corners()) sum += corner.Position;
    return sum / static_cast<float>(Count);
}

// Corners 0 1 2 3 become 0 3 2 1, which turns the face round but keeps its first corner.
void Face::Flip() { std::swap(Points[1], Points[Count - 1]); }

void AddFace(Faces& faces, std::initializer_list<Vec3> points, int side) {
    Face face;
    face.Side = side;
    for (const Vec3& point : points) {
        const auto corners = face.Corners();
        const auto coincides = [&](const Corner& other) { return Math::SqrLength(other.Position - point) < 1e-12f; };
        // Points within a micrometre count as one, so a quad with two equal points becomes a
        // triangle. `at` throws on a fifth distinct point.
        if (std::none_of(corners.begin(), corners.end(), coincides)) face.Points.at(face.Count++).Position = point;
    }
    if (face.Count >= 3) faces.push_back(face);
}

Bounds BoundsOf(const Faces& faces) {
    if (faces.empty()) return {};
    // Starts at a real corner, since a box that starts at zero would take in the origin.
    Bounds bounds{faces[0].Points[0].Position, faces[0].Points[0].Position};
    for (const Face& face : faces) {
        for (const Corner& corner : face.Corners()) bounds.Encapsulate(corner.Position);
    }
    return bounds;
}

void Transform(Faces& faces, const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The inverse transpose keeps normals upright on their faces under uneven scaling. It needs a
    // matrix that can be inverted, so no axis may be scaled to 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Face& face : faces) {
        for (Corner& corner : face.Corners()) {
            corner.Position = matrix * Vec4(corner.Position, 1);
            if (corner.Normal != Vec3(0)) corner.Normal = Math::Normalized(forNormals * corner.Normal);
        }
        if (mirrors) face.Flip();
    }
}

void TaperAndTwist(Faces& faces, Vec2 taper, float twistDegrees) {
    if (taper == Vec2(1) && twistDegrees == 0) return;
    const Bounds bounds = BoundsOf(faces);
    MoveCorners(faces, [&](Vec3 point) {
        const float height = Math::InverseLerp(bounds.Min.y, bounds.Max.y, point.y);
        // With a taper of 0.5 and a twist of 90, a point halfway up is drawn in to 0.75 and turned
        // by 45 degrees.
        const Vec2 width = Math::Lerp(Vec2(1), taper, height);
        return Math::AngleAxis(twistDegrees * height, Axis::Up) * (point * Vec3(width.x, 1, width.y));
    });
}

void Bend(Faces& faces, float degrees) {
    if (std::abs(degrees) < 0.1f) return;
    const Bounds bounds = BoundsOf(faces);
    if (bounds.Size().y <= 0) return;
    // The line at z = 0 keeps its length as an arc. A height of 2 bent by 90 degrees gives a
    // radius of 1.27, and the top ends up 1.27 above the bottom and 1.27 along z.
    const float radius = bounds.Size().y / glm::radians(degrees);
    MoveCorners(faces, [&](Vec3 point) {
        const float angle = (point.y - bounds.Min.y) / radius;
        const float reach = radius - point.z;
        return Vec3(point.x, bounds.Min.y + reach * std::sin(angle), radius - reach * std::cos(angle));
    });
}

void Jitter(Faces& faces, float metres, std::uint64_t seed) {
    if (metres == 0) return;
    // The seed comes from the position, so corners that meet get the same push and no gap opens.
    MoveCorners(faces,
                [&](Vec3 point) { return point + RandomSource(seed ^ PointKey(point)).InsideUnitSphere() * metres; });
}

void Smooth(Faces& faces) {
    const auto normalOf = [](const Face& face) { return Math::Normalized(face.AreaNormal() * 1e4f); };
    std::unordered_map<std::uint64_t, std::vector<Vec3>> meeting;
    for (const Face& face : faces) {
        for (const Corner& corner : face.Corners()) meeting[PointKey(corner.Position)].push_back(normalOf(face));
    }
    for (Face& face : faces) {
        const Vec3 own = normalOf(face);
        for (Corner& corner : face.Corners()) {
            Vec3 sum{0};
            for (const Vec3& other : meeting[PointKey(corner.Position)]) {
                // Leaves out faces that turn away by more than about 75 degrees, so the edges of a
                // box stay sharp.
                if (glm::dot(own, other) > 0.25f) sum += other;
            }
            corner.Normal = Math::Normalized(sum);
        }
    }
}

} // namespace Furrow::Render

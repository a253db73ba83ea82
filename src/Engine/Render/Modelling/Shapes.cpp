/*
 * Builds the faces of a part's primitive. BuildShape picks the first primitive that is set and
 * hands its sizes to a builder, and most builders lay out loops of points that Loft skins and
 * AddCap closes. The order of a face's corners decides which way it looks, so the builders keep a
 * fixed direction, reverse an outline that runs the wrong way, or turn the faces afterwards.
 * Nothing is kept between calls.
 */
#include "Engine/Render/Modelling/Shapes.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Modelling/ModelPart.h"

namespace Furrow::Render {
namespace {

using Loop = std::vector<Vec3>;

float ShareOf(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// Half a step round, so that a flat side looks to the front.
Vec3 RoundUpright(int index, int sides) {
    // With four sides the points lie at 45, 135, 225 and 315 degrees, so the side between the last
    // and the first lies square across the -z axis.
    const float angle = 2 * Math::Pi * (ShareOf(index, sides) + 0.5f / static_cast<float>(sides));
    return {-std::sin(angle), 0, -std::cos(angle)};
}

/// Skins loops of equal length, each running clockwise seen from the next.
Faces Loft(const std::vector<Loop>& loops) {
    Faces faces;
    for (std::size_t level = 0; level + 1 < loops.size(); ++level) {
        const Loop& low = loops[level];
        const Loop& high = loops[level + 1];
        for (std::size_t side = 0; side < low.size(); ++side) {
            // Wraps round, so the last point joins the first. The next loop is read by the same
            // indices and must be as long.
            const std::size_t next = (side + 1) % low.size();
            AddFace(faces, {low[side], low[next], high[next], high[side]}, static_cast<int>(side));
        }
    }
    return faces;
}

/// Closes a convex loop with as few faces as it takes.
void AddCap(Faces& faces, Loop loop, bool reversed) {
    // Both end loops run the same way round, so one of the caps has to be reversed to look
    // outward.
    if (reversed) std::reverse(loop.begin(), loop.end());
    // Fans out from the first point, two triangles to a face. Six points give the quads 0-1-2-3
    // and 0-3-4-5. With five the second is 0-3-4-4, a triangle whose last corner is written twice.
    for (std::size_t index = 1; index + 1 < loop.size(); index += 2) {
        AddFace(faces, {loop[0], loop[index], loop[index + 1], loop[std::min(index + 2, loop.size() - 1)]});
    }
}

// Needs at least one loop, and its first and last loops must be convex for AddCap.
Faces ClosedLoft(const std::vector<Loop>& loops) {
    Faces faces = Loft(loops);
    AddCap(faces, loops.front(), true);
    AddCap(faces, loops.back(), false);
    return faces;
}

// Right only for a convex shape with the origin inside it, where an outward normal points the same
// way as the centre of its face. Callers must therefore turn the faces before they move the shape.
void FaceAwayFromOrigin(Faces& faces) {
    for (Face& face : faces) {
        if (glm::dot(face.AreaNormal(), face.Center()) < 0) face.Flip();
    }
}

// Spins a profile of radius and height round the upright axis. The profile needs at least one
// point and may be written from either end.
Faces LatheShape(std::vector<Vec2> profile, int sides, float ribs) {
    // Both ends are carried in to the axis, which closes the outline for the area below and gives
    // ribbed shapes their ends.
    profile.insert(profile.begin(), Vec2(0, profile.front().y));
    profile.emplace_back(0, profile.back().y);
    float area = 0;
    for (std::size_t index = 1; index < profile.size(); ++index) {
        // Twice the signed area between the profile and the axis, of which only the sign matters.
        // A profile written from the top, (1, 2) to (1, 0), gives -4 and is reversed, or its faces
        // would look inward.
        area += (profile[index].x + profile[index - 1].x) * (profile[index].y - profile[index - 1].y);
    }
    if (area < 0) std::reverse(profile.begin(), profile.end());

    std::vector<Loop> loops;
    for (const Vec2& point : profile) {
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Ribs pull in every second point: at 0.2 the odd ones stand at 0.8 of the radius.
            loop.push_back(RoundUpright(side, sides) * point.x * (side % 2 ? 1 - ribs : 1) + Axis::Up * point.y);
        }
    }
    // A ribbed loop is not convex, so a fan from its rim would cut across the grooves. Its ends
    // are skinned in to the axis instead. A plain one drops the two loops on the axis and takes
    // caps, which need fewer faces.
    return ribs != 0 ? Loft(loops) : ClosedLoft({loops.begin() + 1, loops.end() - 1});
}

// Needs at least one segment, as the share would otherwise be 0 / 0. A cone of radius 1 and height
// 3 in two segments gives (1, 0), (0.5, 1.5) and (0, 3).
std::vector<Vec2> StraightProfile(Vec2 size, float topRadius, int segments) {
    std::vector<Vec2> profile;
    for (int level = 0; level <= segments; ++level) {
        profile.push_back(glm::mix(Vec2(size.x, 0), Vec2(topRadius, size.y), ShareOf(level, segments)));
    }
    return profile;
}

// The box stands on the ground, centred in x and z. Segments cut its four walls into levels and
// leave the top and bottom whole.
Faces BoxShape(Vec3 size, int segments) {
    const float x = size.x / 2, z = size.z / 2;
    std::vector<Loop> loops;
    for (int level = 0; level <= segments; ++level) {
        const float y = size.y * ShareOf(level, segments);
        loops.push_back({{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}});
    }
    return ClosedLoft(loops);
}

Faces BevelledBoxShape(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // The bevel stops at the smallest half side, or the inner corners would cross over. A size of
    // (2, 1, 2) with a bevel of 0.8 is cut by 0.5, which leaves (0.5, 0, 0.5).
    const Vec3 inner = half - std::min({bevel, half.x, half.y, half.z});
    Faces faces;
    for (int axis = 0; axis < 3; ++axis) {
        // The corner in octant (a, b, c) of the flat side that looks along the axis so many after this one.
        const auto corner = [&](int after, float a, float b, float c) {
            Vec3 signs;
            signs[axis] = a, signs[(axis + 1) % 3] = b, signs[(axis + 2) % 3] = c;
            Vec3 point = inner;
            // Starts from the inner corner and pushes it out along one axis. The three choices of
            // axis give the three points that stand in for one sharp corner of the box.
            point[(axis + after) % 3] = half[(axis + after) % 3];
            return point * signs;
        };
        for (const float a : {-1.0f, 1.0f}) {
            AddFace(faces, {corner(0, a, -1, -1), corner(0, a, 1, -1), corner(0, a, 1, 1), corner(0, a, -1, 1)});
            for (const float b : {-1.0f, 1.0f}) {
                // The slope between this side and one of the next axis. Three axes with four pairs
                // of signs cover the twelve edges once.
                AddFace(faces, {corner(0, a, b, -1), corner(0, a, b, 1), corner(1, a, b, 1), corner(1, a, b, -1)});
                // A corner belongs to all three axes, so only the first makes the eight triangles.
                if (axis != 0) continue;
                for (const float c : {-1.0f, 1.0f}) {
                    AddFace(faces, {corner(0, a, b, c), corner(1, a, b, c), corner(2, a, b, c)});
                }
            }
        }
    }
    // Must come before the lift, while the box still has the origin at its middle.
    FaceAwayFromOrigin(faces);
    Transform(faces, Math::Compose({0, half.y, 0}, {}, Vec3(1)));
    return faces;
}

/// Two pyramids, with a band of triangles between them when the ring is a five.
Faces UnitPolyhedron(bool icosahedron) {
    const int sides = icosahedron ? 5 : 4;
    // A step is half the way between two points of a ring. Steps wrap before the angle is worked
    // out, so points that faces share come out exactly equal.
    const auto ring = [&](int step, float up) {
        const Vec3 outward = Math::AngleAxis(180 * ShareOf(step % (2 * sides), sides), Axis::Up) * Axis::Forward;
        return glm::normalize(outward + Axis::Up * (icosahedron ? up / 2 : 0));
    };
    const int shift = icosahedron ? 1 : 0;
    Faces faces;
    // The five-sided rings take even steps above and odd steps below, which gives 20 faces. With
    // four sides both pyramids share one level ring, which gives 8.
    for (int step = 0; step < 2 * sides; step += 2) {
        AddFace(faces, {Axis::Up, ring(step, 1), ring(step + 2, 1)});
        AddFace(faces, {-Axis::Up, ring(step + shift, -1), ring(step + shift + 2, -1)});
        if (!icosahedron) continue;
        AddFace(faces, {ring(step, 1), ring(step + 2, 1), ring(step + 1, -1)});
        AddFace(faces, {ring(step + 2, 1), ring(step + 1, -1), ring(step + 3, -1)});
    }
    FaceAwayFromOrigin(faces);
    return faces;
}

// Centred on the origin. A detail of 0 gives the 8 faces of an octahedron, and above that each of
// 20 faces is cut into detail * detail: 20, 80, 180.
Faces SphereShape(Vec3 radii, int detail) {
    const int cuts = std::max(detail, 1);
    Faces faces;
    for (const Face& face : UnitPolyhedron(detail > 0)) {
        const auto at = [&](int u, int v) {
            // Mixes the three corners by shares that add up to 1, pushes the result out to the
            // unit ball, and only then stretches it by the radii.
            return radii * glm::normalize(face.Points[0].Position * ShareOf(cuts - u - v, cuts) +
                                          face.Points[1].Position * ShareOf(u, cuts) +
                                          face.Points[2].Position * ShareOf(v, cuts));
        };
        for (int u = 0; u < cuts; ++u) {
            for (int v = 0; u + v < cuts; ++v) {
                AddFace(faces, {at(u, v), at(u + 1, v), at(u, v + 1)});
                // The triangle that fills the gap between two upright ones. The last in a row has
                // no such neighbour.
                if (u + v + 1 < cuts) AddFace(faces, {at(u + 1, v), at(u + 1, v + 1), at(u, v + 1)});
            }
        }
    }
    return faces;
}

// Twice the signed area of a triangle: above 0 when a, b, c run anticlockwise, and 0 when they lie
// on a line.
float TurnOf(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts ears off an anticlockwise outline. One that crosses itself is left unfinished.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t index = 0; outline.size() >= 3 && index < outline.size();) {
        // Adding the count before taking one away keeps the unsigned index from wrapping below
        // zero.
        const std::size_t count = outline.size();
        const Vec2 a = outline[(index + count - 1) % count], b = outline[index], c = outline[(index + 1) % count];
        const auto inside = [&](Vec2 p) {
            // A point on an edge counts as inside, but one that shares a place with a corner does
            // not.
            return p != a && p != b && p != c && TurnOf(a, b, p) >= 0 && TurnOf(b, c, p) >= 0 && TurnOf(c, a, p) >= 0;
        };
        if (TurnOf(a, b, c) < 0 || std::any_of(outline.begin(), outline.end(), inside)) {
            ++index;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
        // Cutting an ear changes its neighbours, so the search starts over. It ends when fewer
        // than three points are left or a whole pass finds no ear. A full run on n points gives n
        // - 2 triangles.
        index = 0;
    }
    return triangles;
}

Faces ExtrudedShape(std::vector<Vec2> outline, float depth) {
    // Repeated neighbours, and a last point that closes the outline again, would give walls of no
    // width.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        // Parts of a hollow outline count against each other, so the sum has the sign of the
        // whole. Both Loft and Triangulate need it anticlockwise.
        area += TurnOf(outline[0], outline[index - 1], outline[index]);
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());

    const float z = depth / 2;
    std::vector<Loop> loops(2);
    for (const Vec2& point : outline) {
        loops[0].emplace_back(point, -z);
        loops[1].emplace_back(point, z);
    }
    Faces faces = Loft(loops);
    for (const auto& ear : Triangulate(outline)) {
        AddFace(faces, {Vec3(ear[0], z), Vec3(ear[1], z), Vec3(ear[2], z)});
        // The same ear in reverse, so that the back looks the other way.
        AddFace(faces, {Vec3(ear[2], -z), Vec3(ear[1], -z), Vec3(ear[0], -z)});
    }
    return faces;
}

// Each point of the path is a position with the tube's radius in w.
Faces TubeShape(const std::vector<Vec4>& path, int sides) {
    std::vector<Loop> loops;
    Quat frame;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 point = path[index];
        // The first point counts as its own predecessor and the last as its own successor, so the
        // difference there is zero and the other direction alone sets the loop. This needs
        // Normalized to give zero for a zero vector.
        const Vec3 arriving = Math::Normalized(point - Vec3(path[index ? index - 1 : 0]));
        // The sum of both directions halves the bend: arriving along y and leaving along x, the
        // loop leans at 45 degrees.
        const Vec3 leaving = Math::Normalized(Vec3(path[std::min(index + 1, path.size() - 1)]) - point);
        // Each loop is turned from the last by as little as it takes, so the tube does not twist.
        frame = Math::FromToRotation(frame * Axis::Up, arriving + leaving) * frame;
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side)
            loop.push_back(point + frame * RoundUpright(side, sides) * path[index].w);
    }
    return ClosedLoft(loops);
}

// The first radius reaches to the middle of the tube and the second is the tube's own: (2, 0.5)
// runs from 1.5 to 2.5.
Faces TorusShape(Vec2 radii, int segments, int sides) {
    std::vector<Loop> loops;
    for (int side = 0; side <= sides; ++side) {
        // The last loop repeats the first exactly, which closes the tube without caps.
        const float angle = 2 * Math::Pi * ShareOf(side % sides, sides);
        const Vec2 point(radii.x + radii.y * std::cos(angle), radii.y * std::sin(angle));
        Loop& loop = loops.emplace_back();
        for (int step = 0; step < segments; ++step)
            loop.push_back(RoundUpright(step, segments) * point.x + Axis::Up * point.y);
    }
    return Loft(loops);
}

// The leaf rises from the origin along y, and its edges fold back toward -z.
Faces LeafShape(Vec2 size, int segments, float fold, float widest) {
    Faces faces;
    const auto rib = [&](int level) { return Vec3(0, size.y * ShareOf(level, segments), 0); };
    const auto edge = [&](int level, float side) {
        if (level == 0 || level == segments) return rib(level);
        const float along = ShareOf(level, segments);
        // Climbs from 0 at the base to 1 at the widest place and falls to 0 at the tip. The ends
        // have returned already, so a widest of 0 or 1 does not divide by zero.
        const float rise = along < widest ? along / widest : (1 - along) / (1 - widest);
        const float half = size.x / 2 * std::sin(rise * Math::Pi / 2);
        return rib(level) + Vec3(side * half, 0, -fold * half);
    };
    // With one segment both edges fall on the rib and the faces below have no area, so a single
    // triangle is the leaf.
    if (segments == 1) AddFace(faces, {{-size.x / 2, 0, 0}, {size.x / 2, 0, 0}, rib(1)});
    for (int level = 0; level < segments; ++level) {
        AddFace(faces, {rib(level), edge(level, 1), edge(level + 1, 1), rib(level + 1)});
        AddFace(faces, {rib(level), rib(level + 1), edge(level + 1, -1), edge(level, -1)});
    }
    // Gives each face a copy that looks the other way, so the leaf has two sides. The count is
    // fixed first, as the loop makes the list longer.
    for (std::size_t index = 0, fronts = faces.size(); index < fronts; ++index) {
        faces.push_back(Face(faces[index]));
        faces.back().Flip();
    }
    return faces;
}

Faces DiscShape(Vec2 radii, int sides) {
    Loop loop;
    for (int side = 0; side < sides; ++side) loop.push_back(RoundUpright(side, sides) * Vec3(radii.x, 0, radii.y));
    Faces faces;
    AddCap(faces, loop, false);
    return faces;
}

} // namespace

// The first primitive that is set wins, in the order of these lines. Tubes and rings default to 5
// sides and the rest to 8; a torus and a leaf have their own default for segments.
Faces BuildShape(const ModelPart& part) {
    const int sides = part.Sides.value_or(part.Tube.empty() && !part.Torus ? 8 : 5);
    const int segments = part.Segments.value_or(1);
    if (part.Box) return part.Bevel > 0 ? BevelledBoxShape(*part.Box, part.Bevel) : BoxShape(*part.Box, segments);
    if (part.Sphere) return SphereShape(*part.Sphere, part.Detail);
    if (part.Cylinder) return LatheShape(StraightProfile(*part.Cylinder, part.Cylinder->x, segments), sides, part.Ribs);
    if (part.Cone) return LatheShape(StraightProfile(*part.Cone, 0, segments), sides, part.Ribs);
    if (part.Roof)
        return ExtrudedShape({{-part.Roof->x / 2, 0}, {part.Roof->x / 2, 0}, {0, part.Roof->y}}, part.Roof->z);
    if (part.Torus) return TorusShape(*part.Torus, part.Segments.value_or(12), sides);
    if (part.Leaf) return LeafShape(*part.Leaf, part.Segments.value_or(3), part.Fold, part.Widest);
    if (part.Disc) return DiscShape(*part.Disc, sides);
    if (!part.Lathe.empty()) return LatheShape(part.Lathe, sides, part.Ribs);
    if (!part.Extrude.empty()) return ExtrudedShape(part.Extrude, part.Depth);
    if (!part.Tube.empty()) return TubeShape(part.Tube, sides);
    return {};
}

} // namespace Furrow::Render

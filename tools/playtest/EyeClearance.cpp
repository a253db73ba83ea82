#include "playtest/EyeClearance.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Content/Layers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Playtest {
namespace {

/// Finer than this, a triangle's middle lies within a centimetre of one of its corners.
constexpr float FinestEdge = 0.02f;

using Triangle = std::array<Vec3, 3>;
using Colliders = std::span<const Physics::Collider* const>;

/// What is left of a convex polygon on the side of the plane where `height(point)` is at least 0.
std::vector<Vec3> KeepAbove(const std::vector<Vec3>& polygon, auto height) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = height(from), b = height(to);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

/// The part of a triangle at the eye's heights and over the area, as a fan of triangles.
std::vector<Triangle> Clip(const Triangle& triangle, const Bounds& area) {
    std::vector<Vec3> polygon(triangle.begin(), triangle.end());
    polygon = KeepAbove(polygon, [](Vec3 p) { return p.y - EyeClearance::Lowest; });
    polygon = KeepAbove(polygon, [](Vec3 p) { return EyeClearance::Highest - p.y; });
    polygon = KeepAbove(polygon, [&](Vec3 p) { return p.x - area.Min.x; });
    polygon = KeepAbove(polygon, [&](Vec3 p) { return area.Max.x - p.x; });
    polygon = KeepAbove(polygon, [&](Vec3 p) { return p.z - area.Min.z; });
    polygon = KeepAbove(polygon, [&](Vec3 p) { return area.Max.z - p.z; });
    std::vector<Triangle> fan;
    for (std::size_t i = 2; i < polygon.size(); ++i) fan.push_back({polygon[0], polygon[i - 1], polygon[i]});
    return fan;
}

/// Across the ground, at a height where the collider meets a body that stands on the ground: between the step that
/// the player walks up and the eye. What is only higher stops a head in a jump, and what is lower is stepped over.
/// Infinite for a collider that is only there.
float Distance(const Physics::Collider& collider, Vec3 point) {
    const Bounds bounds = collider.WorldBounds();
    const float low = std::max(EyeClearance::Step, bounds.Min.y), high = std::min(EyeClearance::Eye, bounds.Max.y);
    if (low > high) return std::numeric_limits<float>::infinity();
    const Vec3 level{point.x, std::clamp(point.y, low, high), point.z};
    return glm::distance(collider.ClosestPoint(level), level);
}

float NearestOf(Colliders colliders, Vec3 point) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Physics::Collider* collider : colliders) nearest = std::min(nearest, Distance(*collider, point));
    return nearest;
}

/// The colliders near a triangle, which alone can cover it, and all of them, which tell how far out it stands.
struct Candidates {
    Colliders Near;
    Colliders All;

    Overhang Nearest(Vec3 point) const {
        const float near = NearestOf(Near, point);
        return {near > EyeClearance::MostOverhang ? NearestOf(All, point) : near, point};
    }
};

void KeepFarther(Overhang& farthest, const Overhang& found) {
    if (found.Distance > farthest.Distance) farthest = found;
}

/// A collider is convex, so a triangle whose corners all lie near one lies near it all over. Where it takes several
/// to cover a triangle, the triangle is cut until its pieces are too small to matter.
void Measure(const Triangle& triangle, const Candidates& colliders, Overhang& farthest) {
    std::array<Overhang, 3> corners;
    for (std::size_t i = 0; i < 3; ++i) corners[i] = colliders.Nearest(triangle[i]);
    for (const Overhang& corner : corners) KeepFarther(farthest, corner);
    const bool isOut = std::any_of(corners.begin(), corners.end(),
                                   [](const Overhang& corner) { return corner.Distance > EyeClearance::MostOverhang; });
    const bool isUnderOne =
        std::any_of(colliders.Near.begin(), colliders.Near.end(), [&](const Physics::Collider* collider) {
            return std::all_of(triangle.begin(), triangle.end(),
                               [&](Vec3 corner) { return Distance(*collider, corner) <= EyeClearance::MostOverhang; });
        });
    const float longest = std::max({glm::distance(triangle[0], triangle[1]), glm::distance(triangle[1], triangle[2]),
                                    glm::distance(triangle[2], triangle[0])});
    if (isOut || isUnderOne || longest < FinestEdge) return;
    const Vec3 ab = (triangle[0] + triangle[1]) / 2.0f, bc = (triangle[1] + triangle[2]) / 2.0f,
               ca = (triangle[2] + triangle[0]) / 2.0f;
    for (const Triangle& piece : {Triangle{triangle[0], ab, ca}, Triangle{ab, triangle[1], bc},
                                  Triangle{ca, bc, triangle[2]}, Triangle{ab, bc, ca}}) {
        Measure(piece, colliders, farthest);
    }
}

Bounds Grown(Bounds bounds, float by) { return {bounds.Min - by, bounds.Max + by}; }

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

} // namespace

std::vector<const Physics::Collider*> BodyStoppers(const Node& root, const Node* shown) {
    const Layers& layers = Layers::Current();
    const LayerMask stopping = layers.CollidingWith(std::max(0, layers.Index("Character")));
    const auto isShown = [&](const Node& node) {
        if (node.ActiveInHierarchy()) return true;
        for (const Node* above = shown; above; above = above->Parent()) {
            if (above == &node) return true;
        }
        return false;
    };
    std::vector<const Physics::Collider*> found;
    for (const Physics::Collider* collider : root.GetComponentsInChildren<Physics::Collider>(Inactive::Include)) {
        const Node& node = collider->SceneNode();
        if (collider->Enabled() && !collider->IsTrigger() && (stopping & MaskOf(node.Layer())) && isShown(node)) {
            found.push_back(collider);
        }
    }
    return found;
}

Overhang FarthestOverhang(const Render::MeshRenderer& renderer, Colliders body, const Bounds& area) {
    Overhang farthest;
    if (!renderer.Model()) return farthest;
    const Render::Mesh& mesh = renderer.Model()->Mesh();
    const Bounds heights{{area.Min.x, EyeClearance::Lowest, area.Min.z},
                         {area.Max.x, EyeClearance::Highest, area.Max.z}};
    std::vector<Mat4> places;
    for (const Render::Placement& copy : renderer.Copies()) {
        places.push_back(renderer.SceneNode().WorldMatrix() * copy.Matrix());
    }
    if (places.empty()) places.push_back(renderer.SceneNode().WorldMatrix());
    for (const Mat4& place : places) {
        if (!Overlap(mesh.Bounds.Transformed(place), heights)) continue;
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            Triangle triangle;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = place * Vec4(mesh.Vertices[mesh.Indices[i + corner]].Position, 1);
            }
            for (const Triangle& piece : Clip(triangle, area)) {
                Bounds reach{piece[0], piece[0]};
                for (Vec3 corner : piece) reach.Encapsulate(corner);
                std::vector<const Physics::Collider*> near;
                for (const Physics::Collider* collider : body) {
                    if (Overlap(collider->WorldBounds(), Grown(reach, EyeClearance::MostOverhang))) {
                        near.push_back(collider);
                    }
                }
                Measure(piece, {near, body}, farthest);
            }
        }
    }
    return farthest;
}

} // namespace Furrow::Playtest

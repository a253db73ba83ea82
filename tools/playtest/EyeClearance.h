#pragma once

#include <span>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow {
class Node;
namespace Physics {
class Collider;
} // namespace Physics
namespace Render {
class MeshRenderer;
} // namespace Render
} // namespace Furrow

/// How far a model may stand out past what stops the player's body, where it would come up to the eye.
namespace Furrow::Playtest {

/// The body reaches 0.35 from the eye, at 1.6 above the ground, all round. Pressed against something, the eye therefore
/// stays 0.3 from all of it that stands out no more than `MostOverhang` past its colliders between these heights: from
/// a counter's top, which the eye looks down on, to the eye of a player who jumps. Lower down and higher up, what
/// stands out is seen from afar, as an awning is.
struct EyeClearance {
    static constexpr float Step = 0.4f;
    static constexpr float Eye = 1.6f;
    static constexpr float Lowest = 0.9f;
    static constexpr float Highest = 2.2f;
    static constexpr float MostOverhang = 0.05f;
};

/// A point of a model, and how far it lies from the nearest collider that stops the body: 0 inside one.
struct Overhang {
    float Distance = 0;
    Vec3 Point{};
};

/// The colliders at or under `root` that stop the player: solid, on a layer that the player collides with, and active;
/// or on `shown` or above it, where they would be active while it is on view, as each view of something that changes
/// its look has its own.
std::vector<const Physics::Collider*> BodyStoppers(const Node& root, const Node* shown = nullptr);

/// Of what the renderer draws between the eye's heights above y = 0, within `area` seen from above, the point that
/// stands out farthest past `body`: exactly wherever it is farther than `EyeClearance::MostOverhang`, and to within
/// a centimetre or so elsewhere. A distance of 0 when it draws nothing there.
Overhang FarthestOverhang(const Render::MeshRenderer& renderer, std::span<const Physics::Collider* const> body,
                          const Bounds& area);

} // namespace Furrow::Playtest

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Navigation/PathFinding.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {
class Node;
} // namespace Furrow

namespace Furrow::Physics {
class Collider;
} // namespace Furrow::Physics

namespace Furrow::Playtest {

/// What is in the player's way.
Navigation::Profile PlayerProfile();

/// A thing in the world, as the crosshair meets it: by its collider on the "Interact" layer, else by a solid one,
/// else by its position. Each call throws `Failure` once the thing is gone.
class Target {
public:
    /// The nearest active thing with that name.
    Target(std::string_view name, Vec3 eye);
    explicit Target(Node& thing);

    const std::string& Name() const { return _name; }

    /// The middle of it, or another point of it when only that can be seen from there.
    Vec3 AimPoint(Vec3 eye) const;
    /// Whether it is well within reach and in plain view.
    bool IsAtHand(Vec3 eye) const;
    /// The nearest place that can be walked to where it is at hand; failing that, where it is at least within reach.
    std::optional<Vec3> PlaceToStand(Vec3 eye) const;

private:
    Bounds Extent() const;
    bool IsSeen(Vec3 eye, Vec3 point) const;
    std::optional<Vec3> VisiblePoint(Vec3 eye) const;

    std::string _name;
    Ref<Node> _node;
    Ref<Physics::Collider> _collider;
};

} // namespace Furrow::Playtest

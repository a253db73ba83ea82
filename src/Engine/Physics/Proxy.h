#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Content/Layers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Shape.h"

struct btDbvtNode;

namespace Furrow::Physics {

class Motion;
struct Guest;

/// What the world last took in of a collider.
struct Proxy {
    Proxy(Collider& owner, std::uint64_t serial) : Owner(owner), Serial(serial) {}

    bool IsObstacle() const { return !IsTrigger && !Mover; }
    /// By the layer matrix and the ignored pairs.
    bool Meets(const Proxy& other) const;

    Collider& Owner;
    /// Gives results an order that does not depend on addresses.
    const std::uint64_t Serial;
    Physics::Shape Shape;
    Bounds Enclosure;
    int Layer = 0;
    LayerMask MeetsLayers = 0;
    bool IsTrigger = false;
    Rigidbody* Body = nullptr;
    /// Set for a solid part of a dynamic body.
    Motion* Mover = nullptr;
    std::vector<Ref<Collider>> Ignored;

    /// Null while the collider is out of the world.
    btDbvtNode* Leaf = nullptr;
    Guest* AsGuest = nullptr;
    bool IsStale = false;
    bool AwaitsTriggerCheck = false;
};

} // namespace Furrow::Physics

#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

/// Holds at most one thing in hand.
struct Carrier {
    /// Where a carried product sits.
    Ref<Node> ProductDummy;
    PackedEntity Carryable;
};

/// On the thing in hand: who holds it.
struct CarrierReference {
    PackedEntity Entity;
};

/// The HUD's drop button may drop this.
struct CanBeDroppedByButton {};

} // namespace Furrow

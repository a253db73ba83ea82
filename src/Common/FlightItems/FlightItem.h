#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"

namespace Furrow {

/// An item object on its way to an inventory, or lying in that inventory's pile.
struct FlightItem {
    Furrow::ItemData ItemData;
    int Exp = 0;
    PackedEntity To;
};

/// On a receiver while flights are on their way to it.
struct WaitFlightItems {
    int Count = 0;
};

/// The flight ended in this pass.
struct EndFlightItemMovementTag {};
/// The receiver got an item in this pass.
struct WasFlightItemInputTag {};

} // namespace Furrow

#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"

namespace Furrow {

/// An item that lies in the world. It is not saved: the collector that it is meant for, when it has one, had its saved
/// count raised when it was dropped, so a quit meanwhile loses nothing.
struct DroppedItem {
    Furrow::ItemData ItemData;
    /// Only this one collects it, and is not credited again.
    PackedEntity CreditedTo;
};

/// Draws in the drops around it. The entity also needs a `GameInventory` and a `ResourceReceiver`.
struct DropCollector {};

} // namespace Furrow

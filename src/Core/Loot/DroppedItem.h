#pragma once

#include "Common/Inventories/ItemData.h"

namespace Furrow {

/// An item that lies in the world. It is not saved.
struct DroppedItem {
    Furrow::ItemData ItemData;
};

/// Draws in the drops around it. The entity also needs a `GameInventory` and a `ResourceReceiver`.
struct DropCollector {};

} // namespace Furrow

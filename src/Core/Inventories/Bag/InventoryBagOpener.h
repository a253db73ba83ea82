#pragma once

#include <string>

#include "Core/Inventories/Bag/IInventoryBagItem.h"
#include "Core/Inventories/Bag/InventoryBagContext.h"

namespace Furrow {

/// On a bed or a stand: the bag can be opened for it.
struct InventoryBagOpener {
    InventoryBagTabType TabType = InventoryBagTabType::None;
    InventoryBagContext Context;
    std::string HasNotInventoryItemsHintText;
};

} // namespace Furrow

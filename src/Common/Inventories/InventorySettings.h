#pragma once

#include <vector>

#include "Common/Inventories/ItemData.h"
#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// The two currencies, what a new player starts with, and the colours of prices.
class InventorySettings final : public Asset {
public:
    const ItemConfig* SoftConfig = nullptr;
    const ItemConfig* HardConfig = nullptr;
    std::vector<ItemData> StartItems;
    Color EnoughItemsPriceColor{1, 1, 1, 1};
    Color NotEnoughItemsPriceColor{1, 0, 0, 1};

    bool IsSoftCurrency(const std::string& id) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

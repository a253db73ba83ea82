#pragma once

#include "Common/Inventories/ItemData.h"
#include "Core/Harvests/BuildingShops/PlaceableItemConfig.h"
#include "Core/Interactions/Tools/MiningToolType.h"

namespace Furrow {

/// A bush or a tree that the building shop sells, and that bears several crops.
class BushConfig final : public PlaceableItemConfig {
public:
    /// In seconds.
    float ProductGrowthTime = 0;
    int GrowthCycles = 0;
    float HarvestDurability = 1;
    MiningToolType HarvestToolType = MiningToolType::None;
    /// For each hit that yields something.
    int HarvestExp = 0;
    std::vector<ItemData> HarvestProducts;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

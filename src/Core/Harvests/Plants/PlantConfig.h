/*
 * Describes one kind of plant for the whole of its life: as a seed to buy, as an item in the bag
 * and as a crop in the ground. The public fields are what the farm's systems read, while the
 * overrides offer the same values to the shop and the bag. Fields fills them all from content.
 */
#pragma once

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/Price.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Core/Harvests/GardenBeds/GardenBedType.h"
#include "Core/Harvests/SeedShops/ISeedShopItemConfig.h"
#include "Core/Interactions/Tools/MiningToolType.h"
#include "Core/Inventories/Bag/IInventoryBagItem.h"

namespace Furrow {

/// A seed, and the plant that it becomes.
class PlantConfig final : public ItemConfig,
                          public IInventoryBagItem,
                          public ISeedShopItemConfig,
                          public IInventoryBagItemContextMatcher {
public:
    /// In seconds.
    float GrowthTime = 0;
    // Hit points of one harvest. At 100, a hit of 25 brings out 2 of 8 units.
    float HarvestDurability = 100;
    MiningToolType HarvestToolType = MiningToolType::None;
    // The type is qualified because the member has the same name.
    Furrow::GardenBedType GardenBedType = Furrow::GardenBedType::None;
    int PlantingExp = 0;
    /// For each hit that yields something.
    int HarvestExp = 0;
    // Each MiningObject of this plant looks into this list, so it must not change while such
    // plants exist.
    std::vector<ItemData> HarvestProducts;
    Furrow::Price SeedPrice;
    PrefabDataType PlantPrefabType;

    // The qualified call keeps this from calling itself.
    const std::string& Id() const override { return ItemConfig::Id(); }
    const std::string& Title() const override { return _title; }
    const Ui::Sprite* Sprite() const override { return _sprite; }
    int UnlockLevel() const override { return _unlockLevel; }
    const Furrow::Price& Price() const override { return SeedPrice; }
    float GetGrowthTime() const override { return GrowthTime; }
    Furrow::GardenBedType GetGardenBedType() const override { return GardenBedType; }
    /// That of the first product that a stand sells.
    ProductStandType GetProductStandType() const override;
    InventoryBagTabType TabType() const override { return InventoryBagTabType::Seeds; }
    int OrderInTab() const override { return _bagItemOrder; }
    // Above zero when the bag was opened for a bed of this plant's type.
    int GetMatchScore(const InventoryBagContext* context) const override;

    void Fields(FieldVisitor& field) override;

private:
    std::string _title;
    const Ui::Sprite* _sprite = nullptr;
    int _unlockLevel = 0;
    int _bagItemOrder = 0;
};

} // namespace Furrow

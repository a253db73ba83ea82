#pragma once

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemData.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Interactions/Tools/MiningToolType.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"

namespace Furrow {

/// A bush or a tree that the building shop sells, and that bears several crops.
class BushConfig final : public ItemConfig, public IPlaceableObjectConfig, public IBuildingShopItemConfig {
public:
    /// In seconds.
    float ProductGrowthTime = 0;
    int GrowthCycles = 0;
    float HarvestDurability = 1;
    MiningToolType HarvestToolType = MiningToolType::None;
    /// For each hit that yields something.
    int HarvestExp = 0;
    std::vector<ItemData> HarvestProducts;

    const std::string& Id() const override { return ItemConfig::Id(); }
    const std::string& Title() const override { return _title; }
    const std::string& Description() const override { return _description; }
    const Ui::Sprite* Sprite() const override { return _sprite; }
    const std::vector<BuildingShopItemOfferData>& Offers() const override { return _buildingShopOffers; }
    int Order() const override { return _shopItemOrder; }
    Prefab<PlacementHologramComponent> OverrideHologramPrefab() const override {
        return _overridePlacementHologramPrefab;
    }
    const PrefabDataType& PrefabType() const override { return _prefabData; }

    void Fields(FieldVisitor& field) override;

private:
    std::string _title;
    std::string _description;
    const Ui::Sprite* _sprite = nullptr;
    std::vector<BuildingShopItemOfferData> _buildingShopOffers;
    Prefab<PlacementHologramComponent> _overridePlacementHologramPrefab;
    PrefabDataType _prefabData;
    int _shopItemOrder = 0;
};

} // namespace Furrow

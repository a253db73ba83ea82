/*
 * Joins an inventory item with the interfaces for placing and for selling, so that one config
 * object serves all three uses. The shop finds such items by casting the registered configs to
 * IBuildingShopItemConfig, so deriving from this class is enough to be considered for sale.
 */
#pragma once

#include "Common/Inventories/ItemConfig.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"

namespace Furrow {

/// An item that the building shop sells and the player then puts down.
class PlaceableItemConfig : public ItemConfig, public IPlaceableObjectConfig, public IBuildingShopItemConfig {
public:
    // The qualified name matters: a plain Id() would call this override again without end.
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

    // A derived config that overrides this must call it first, as BushConfig does, or it loses
    // these fields and the check on the offers.
    void Fields(FieldVisitor& field) override;

private:
    std::string _title;
    std::string _description;
    // Not owned, and null until a sprite is set.
    const Ui::Sprite* _sprite = nullptr;
    std::vector<BuildingShopItemOfferData> _buildingShopOffers;
    Prefab<PlacementHologramComponent> _overridePlacementHologramPrefab;
    PrefabDataType _prefabData;
    int _shopItemOrder = 0;
};

} // namespace Furrow

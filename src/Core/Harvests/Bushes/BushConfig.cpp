#include "Core/Harvests/Bushes/BushConfig.h"

#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void BushConfig::Fields(FieldVisitor& field) {
    ItemConfig::Fields(field);
    field("Title", _title);
    field("Description", _description);
    field("Sprite", _sprite);
    field("ProductGrowthTime", ProductGrowthTime);
    field("GrowthCycles", GrowthCycles);
    field("HarvestDurability", HarvestDurability);
    field("HarvestToolType", HarvestToolType);
    field("HarvestExp", HarvestExp);
    field("HarvestProducts", HarvestProducts);
    field("BuildingShopOffers", _buildingShopOffers);
    field("OverridePlacementHologramPrefab", _overridePlacementHologramPrefab);
    field("PrefabData", _prefabData);
    field("ShopItemOrder", _shopItemOrder);
    field.Require(HarvestDurability > 0, "HarvestDurability must be above 0");
    field.Require(!_buildingShopOffers.empty(), "BuildingShopOffers must hold an offer");
}

} // namespace Furrow

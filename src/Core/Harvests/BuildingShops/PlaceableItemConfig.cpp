/*
 * Extends the base item's fields with what the shop and the placement need, and refuses an item
 * without offers.
 */
#include "Core/Harvests/BuildingShops/PlaceableItemConfig.h"

#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void PlaceableItemConfig::Fields(FieldVisitor& field) {
    ItemConfig::Fields(field);
    field("Title", _title);
    field("Description", _description);
    field("Sprite", _sprite);
    field("BuildingShopOffers", _buildingShopOffers);
    field("OverridePlacementHologramPrefab", _overridePlacementHologramPrefab);
    field("PrefabData", _prefabData);
    field("ShopItemOrder", _shopItemOrder);
    // BuildingShopWindowService sorts by Offers().at(0), which would throw on an empty list.
    field.Require(!_buildingShopOffers.empty(), "BuildingShopOffers must have at least one offer");
}

} // namespace Furrow

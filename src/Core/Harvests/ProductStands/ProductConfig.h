/*
 * Declares a sellable product that is both an item config and a bag entry. The stand type links it
 * to stands and to the bag's context, and the price ranks it when a product is chosen for an empty
 * stand.
 */
#pragma once

#include "Common/Inventories/Price.h"
#include "Common/Inventories/TangibleItemConfig.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"
#include "Core/Inventories/Bag/IInventoryBagItem.h"

namespace Furrow {

/// Something that is harvested, and sold at a stand.
class ProductConfig final : public TangibleItemConfig,
                            public IInventoryBagItem,
                            public IInventoryBagItemContextMatcher {
public:
    // The type is qualified because the member has the same name and hides it inside the class.
    Furrow::ProductStandType ProductStandType = Furrow::ProductStandType::None;
    /// For each unit put on a stand.
    int ListingForSaleExp = 0;
    Price SellingPrice;

    // The base class is named in these three calls because a plain call would come back to the
    // override and never end.
    const std::string& Id() const override { return ItemConfig::Id(); }
    const std::string& Title() const override { return TangibleItemConfig::Title(); }
    const Ui::Sprite* Sprite() const override { return TangibleItemConfig::Sprite(); }
    InventoryBagTabType TabType() const override { return InventoryBagTabType::Products; }
    int OrderInTab() const override { return _bagItemOrder; }
    int GetMatchScore(const InventoryBagContext* context) const override;

    void Fields(FieldVisitor& field) override;

private:
    int _bagItemOrder = 0;
};

} // namespace Furrow

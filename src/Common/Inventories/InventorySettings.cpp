/*
 * Loads the inventory settings by field name and tells whether an item id is that of the soft
 * currency.
 */
#include "Common/Inventories/InventorySettings.h"

#include "Common/Inventories/ItemConfig.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// False for every id while SoftConfig is unset.
bool InventorySettings::IsSoftCurrency(const std::string& id) const { return SoftConfig && SoftConfig->Id() == id; }

void InventorySettings::Fields(FieldVisitor& field) {
    field("SoftConfig", SoftConfig);
    field("HardConfig", HardConfig);
    field("StartItems", StartItems);
    field("EnoughItemsPriceColor", EnoughItemsPriceColor);
    field("NotEnoughItemsPriceColor", NotEnoughItemsPriceColor);
}

} // namespace Furrow

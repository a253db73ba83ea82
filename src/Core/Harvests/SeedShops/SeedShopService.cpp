/*
 * Trades the price of a batch for seeds, changing the saved and temporary inventories alike, and
 * then announces the purchase.
 */
#include "Core/Harvests/SeedShops/SeedShopService.h"

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/Price.h"
#include "Core/Harvests/SeedShops/ISeedShopItemConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"

namespace Furrow {

void SeedShopService::BuyItem(const ISeedShopItemConfig& config, int count) {
    // Inventories count ItemConfig objects, so a seed config that is not also one cannot be sold.
    const auto* item = dynamic_cast<const ItemConfig*>(&config);
    if (!item || count < 1) return;
    const Price cost = config.Price().Times(count);
    // The whole cost is checked before anything is taken. At a price of 3, a count of 5 needs 15,
    // and with 14 nothing changes.
    if (!_inventory.HasEnough(cost.ItemDatas())) return;

    _inventory.WithdrawSaveInventoryRequest(cost.ItemDatas());
    _inventory.WithdrawTemporaryInventoryRequest(cost.ItemDatas());
    const ItemData seeds{item, static_cast<double>(count)};
    _inventory.AddSaveInventoryRequest(seeds);
    _inventory.AddTemporaryInventoryRequest(seeds);
    OnItemPurchased.Raise(item->Id(), count);
}

} // namespace Furrow

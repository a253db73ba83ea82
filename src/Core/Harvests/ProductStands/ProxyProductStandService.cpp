/*
 * Moves whole units of one product from a giver's inventory into a stand's input, then leaves an
 * AddingProducts component with the split pieces for the flights. Both inventories are settled
 * before that component is filled.
 */
#include "Core/Harvests/ProductStands/ProxyProductStandService.h"

#include <algorithm>
#include <cmath>

#include "Common/Rewards/RewardUtils.h"
#include "Core/Characters/Character.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"

namespace Furrow {

void ProxyProductStandService::StartAddingProducts(PackedEntity standEntity, PackedEntity giver,
                                                   const ProductConfig& product) {
    auto& stand = standEntity.Get<ProductStand>();
    // Refuses while an earlier delivery is still running, or when the stand already sells another
    // product.
    if (standEntity.Has<AddingProducts>() || (stand.SelectProduct && stand.SelectProduct != &product)) return;
    auto& input = stand.InputEntity.Get<GameInventory>();
    auto& giverInventory = giver.Get<GameInventory>();
    // Fractions are cut off both counts. With a capacity of 10, 3.7 saved and 4.9 held, room is 7
    // and held is 4, so 4 units move.
    const double room = stand.ProductsCapacity - std::trunc(input.GetSaveItemsCount(product.Id()));
    const double held = std::trunc(giverInventory.GetMaxItemsCount(product.Id()));
    if (!(room > 0 && held > 0)) return;

    const ItemData goods{&product, std::min(room, held)};
    stand.SetProduct(&product);
    giverInventory.WithdrawFromSave(goods);
    giverInventory.WithdrawFromTemporary(goods);
    input.AddToSave(goods);
    // Only a giver that is a Character earns experience, in proportion to the units moved.
    if (giver.Has<Character>()) _levels.GiveExp(Math::ToInt(goods.Count * product.ListingForSaleExp), true, false);
    standEntity.GetOrCreate<AddingProducts>() = {
        .Interval = stand.AddProductInterval, .SplitItems = RewardUtils::SplitItems(goods), .GiverEntity = giver};
}

} // namespace Furrow

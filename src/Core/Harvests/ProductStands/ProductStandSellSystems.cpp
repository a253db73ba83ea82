/*
 * Sells stocked goods in two stages that hand a stand over through its SellProgress component. The
 * start system adds it when the input inventory holds a unit; the sell system runs its timer,
 * removes it and swaps the unit for its price. While it is present the start system's filter
 * leaves the stand out, so two sales cannot overlap. Profit is saved in the output inventory
 * before the flights that show it are made.
 */
#include "Core/Harvests/ProductStands/ProductStandSellSystems.h"

#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/GameSettings.h"
#include "Common/Rewards/RewardUtils.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/StandFlights.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ProductStandStartSellSystem::Run() {
    for (auto [entity, stand] : _idleStands) {
        const auto unit = stand.ProductItemData();
        if (unit && stand.InputEntity.Get<GameInventory>().HasEnough(*unit))
            _idleStands.World().Add<SellProgress>(entity);
    }
}

void ProductStandSellSystem::Run() {
    for (auto [entity, stand, sale] : _sellingStands) {
        sale.Timer += Time::DeltaTime();
        if (sale.Timer < stand.SellProductTime) continue;
        // Removed before the unit is looked up, so the stand becomes idle again even when there is
        // nothing to sell. Time beyond SellProductTime is not carried over.
        _sellingStands.World().Del<SellProgress>(entity);
        if (const auto unit = stand.ProductItemData()) Sell(stand, *unit);
    }
}

void ProductStandSellSystem::Sell(ProductStand& stand, const ItemData& unit) {
    auto& input = stand.InputEntity.Get<GameInventory>();
    input.WithdrawFromSave(unit);
    input.WithdrawFromTemporary(unit);
    for (const ItemData& profit : stand.SelectProduct->SellingPrice.ItemDatas()) AddProfit(stand, profit);
    // Must follow the profit loop, which reads the price through SelectProduct. The product stays
    // while the save still holds another unit.
    if (!input.HasSaveEnough(unit)) stand.SetProduct(nullptr);
}

void ProductStandSellSystem::AddProfit(const ProductStand& stand, const ItemData& profit) {
    stand.OutputEntity.Get<GameInventory>().AddToSave(profit);
    Node* cashBox = stand.OutputEntity.Get<ProductStandOutput>().SpawnProfitItemDummy;
    const auto* goods = stand.InputEntity.Find<InventoryRealStackView>();
    // Coins leave from the last piece of the goods pile: with 5 pieces, that is index 4.
    const Vec3 start = goods ? goods->GetItemPositionByIndex(goods->PieceCount() - 1) : cashBox->Position();
    for (const ItemData& piece : RewardUtils::SplitItems(profit)) {
        StandFlights::SendToPile(_flights,
                                 {.ItemData = piece,
                                  .MovementData = _assets.Settings().FlightItemsConfig->ToCashboxMovementData.get(),
                                  .StartPoint = start,
                                  .From = stand.InputEntity,
                                  .To = stand.OutputEntity},
                                 cashBox);
    }
}

} // namespace Furrow

#include "Core/Entities/OfflineProcessor.h"

#include <algorithm>
#include <cmath>

#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/Weeds/WeedSpreadingUtilsService.h"
#include "Core/Inventories/GameInventory.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

/// Whole units only, as in play: a part of one would lie on the stand for ever. And only what lies on the stand, as
/// in play: after a pause some may still be flying onto it, and they are sold once they have landed.
void SellWhileAway(ProductStand& stand, float seconds) {
    const ProductConfig& product = *stand.SelectProduct;
    auto& goods = stand.InputEntity.Get<GameInventory>();
    const double stock = std::min(goods.GetSaveItemsCount(product.Id()), goods.GetMaxItemsCount(product.Id()));
    const ItemData sold{&product, std::trunc(std::min<double>(stock, seconds / stand.SellProductTime))};
    if (!(sold.Count > 0)) return;
    goods.WithdrawFromSave(sold);
    goods.WithdrawFromTemporary(sold);

    auto& cashBox = stand.OutputEntity.Get<GameInventory>();
    for (const ItemData& price : product.SellingPrice.ItemDatas()) {
        const ItemData income{price.Config, Math::Round(sold.Count * price.Count)};
        cashBox.AddToSave(income);
        cashBox.AddToTemporary(income);
    }
}

} // namespace

OfflineProcessor::OfflineProcessor(Ecs::World& world, AssetProvider& assets, GameStateProvider& gameState,
                                   SaveService& saves, WeedSpreadingUtilsService& weeds)
    : _world(world), _assets(assets), _gameState(gameState), _saves(saves), _weeds(weeds),
      _backFromBackground(saves.OnBackFromBackground.Connect(
          [this](double seconds) { ProcessTimeAway(static_cast<float>(seconds)); })) {}

void OfflineProcessor::Process() {
    const auto seconds = static_cast<float>(_saves.SecondsSinceStamp());
    _gameState.State().LastSaveTimestampApply = true;
    ProcessTimeAway(seconds);
}

void OfflineProcessor::ProcessTimeAway(float seconds) {
    ProcessGrowingObject(seconds);
    ProcessProductSelling(seconds);
    ProcessWeedSpreading(seconds);
}

void OfflineProcessor::ProcessGrowingObject(float seconds) {
    for (auto [entity, growing, holder] : Ecs::Filter<Inc<GrowingObject, EntityStateHolder>>(_world)) {
        auto* state = holder.EntityState->TryGetState<GrowingState>();
        if (state && !state->Finished) state->CurrentGrowingTime += seconds;
    }
}

void OfflineProcessor::ProcessProductSelling(float seconds) {
    for (auto [entity, stand] : Ecs::Filter<Inc<ProductStand>>(_world)) {
        if (!stand.SelectProduct) continue;
        SellWhileAway(stand, seconds);
        // Also when nothing was sold: with less than a unit, the stand would never be free for another product.
        if (!stand.InputEntity.Get<GameInventory>().HasSaveEnough(*stand.ProductItemData())) stand.SetProduct(nullptr);
    }
}

void OfflineProcessor::ProcessWeedSpreading(float seconds) {
    const WeedSpreadingSettings& settings = _assets.Settings().HarvestSettings->WeedSpreadingSettings;
    int checksLeft = Math::ToInt(seconds / settings.CheckInterval);
    for (int batch = 0; batch < settings.MaxSimulationBatches && checksLeft > 0; ++batch) {
        const int checks = std::min(checksLeft, settings.OfflineSimulationBatchSize);
        _weeds.Roll(checks);
        checksLeft -= checks;
    }
}

} // namespace Furrow

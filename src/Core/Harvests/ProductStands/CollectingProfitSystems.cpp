/*
 * Pays a cash box out to a collector as a stream of flying items. ProfitCollection::Start marks
 * the box with one of two components: CollectingProfitFromRealView if it has a real pile, else
 * CollectingProfit. Each marker is served by its own system, which removes it when nothing is left
 * to pay. CanStart refuses a marked box, so call it before Start.
 */
#include "Core/Harvests/ProductStands/CollectingProfitSystems.h"

#include <algorithm>

#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/GameSettings.h"
#include "Core/Harvests/ProductStands/StandFlights.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

bool ProfitCollection::CanStart(PackedEntity cashBox) {
    if (cashBox.Has<CollectingProfitFromRealView>() || cashBox.Has<CollectingProfit>()) return false;
    const auto* inventory = cashBox.Find<GameInventory>();
    const auto* pile = cashBox.Find<InventoryRealStackView>();
    // A box with a pile must also have a piece in it, since that payout sends the pile's own
    // objects.
    return inventory && inventory->HasAnyTemporaryItems && (!pile || pile->PieceCount() > 0);
}

void ProfitCollection::Start(PackedEntity cashBox, PackedEntity collector) {
    const auto& output = cashBox.Get<ProductStandOutput>();
    if (const auto* pile = cashBox.Find<InventoryRealStackView>()) {
        // The speed that empties the pile in the target time, but never below the minimum. With a
        // target of 5 s and a minimum of 1, 40 pieces go at 8 a second, while 3 pieces would need
        // 0.6 and so go at 1.
        const float speedToFinishInTime = static_cast<float>(pile->PieceCount()) / output.TargetProfitCollectionTime;
        cashBox.GetOrCreate<CollectingProfitFromRealView>() = {
            std::max(output.MinProfitCollectionSpeed, speedToFinishInTime), collector};
    } else {
        // The remaining fields keep their zero defaults, so the first payment is due on the
        // system's next run.
        cashBox.GetOrCreate<CollectingProfit>() = {output.CollectProfitInterval, output.ProfitItemValues, collector};
    }
}

void CollectingProfitRealViewProductStandSystem::Run() {
    for (auto [entity, collecting, pile] : _cashBoxes) {
        collecting.CollectedFraction += collecting.CurrentSpeed * Time::DeltaTime();
        // Whole pieces are taken and the fraction is kept for later frames. At 8 a second and 0.05
        // s a frame, the sum goes 0.4, 0.8, 1.2: one piece leaves and 0.2 stays.
        const int due = Math::FloorToInt(collecting.CollectedFraction);
        if (due <= 0) continue;
        collecting.CollectedFraction -= static_cast<float>(due);
        // A long frame can make more pieces due than the pile holds, hence the second condition.
        for (int taken = 0; taken < due && pile.PieceCount() > 0; ++taken)
            CollectTopPiece(pile, collecting.CollectorEntity);
        if (pile.PieceCount() == 0) _cashBoxes.World().Del<CollectingProfitFromRealView>(entity);
    }
}

void CollectingProfitRealViewProductStandSystem::CollectTopPiece(InventoryRealStackView& pile, PackedEntity collector) {
    // Copied before RemoveItem, since its entity, transform and item data are used afterwards.
    const InventoryRealStackView::Piece piece = pile.TempItems.back();
    pile.RemoveItem(pile.PieceCount() - 1);
    piece.Transform->SetParent(nullptr);
    const auto* movement = _assets.Settings().FlightItemsConfig->CollectItemMovementData.get();
    // The piece's own entity becomes the flying item, so no new object is made for it.
    FlightItemsFactory::RegisterFlightItem(piece.Entity, StandFlights::PayOut(pile.Owner, collector, piece.ItemData,
                                                                              piece.Transform->Position(), movement));
}

void CollectingProfitProductStandSystem::Run() {
    for (auto [entity, collecting, output, inventory] : _cashBoxes) {
        collecting.CurrentTime -= Time::DeltaTime();
        if (collecting.CurrentTime > 0) continue;
        // Empty once the box holds no temporary item with a known config. The marker then goes,
        // and the box may be started again.
        const auto payment = NextPayment(collecting, inventory);
        if (!payment) {
            _cashBoxes.World().Del<CollectingProfit>(entity);
            continue;
        }
        _flights.Create(StandFlights::PayOut(_cashBoxes.World().Pack(entity), collecting.CollectorEntity, *payment,
                                             output.SpawnProfitItemDummy->Position(),
                                             _assets.Settings().FlightItemsConfig->CollectItemMovementData.get()));
        // Set afresh rather than added to, so a late frame does not cause a burst of payments.
        collecting.CurrentTime = collecting.Interval;
        ++collecting.CurrentIteration;
    }
}

std::optional<ItemData> CollectingProfitProductStandSystem::NextPayment(const CollectingProfit& collecting,
                                                                        const GameInventory& inventory) const {
    std::vector<ItemData> held;
    for (const auto& [id, count] : inventory.TemporaryItemsByIds) {
        // Ids without a config and counts of zero or less are left out, so they cannot take a turn
        // or keep the payout going.
        if (const ItemConfig* config = _assets.FindItemConfig(id); config && count > 0) held.push_back({config, count});
    }
    if (held.empty()) return std::nullopt;
    const auto step = static_cast<std::size_t>(collecting.CurrentIteration);
    // Starts over when the list runs out. For the values 1, 10, 100, iteration 3 pays 1 again.
    const double value = collecting.ItemValueByIterations[step % collecting.ItemValueByIterations.size()];
    // With several kinds of item held, the iterations take turns among them. The size is that of
    // the current list, so the turns shift when one kind runs out.
    const ItemData& item = held[step % held.size()];
    // Never more than is held: a step of 10 with 4 left pays 4.
    return ItemData{item.Config, std::min(value, item.Count)};
}

} // namespace Furrow

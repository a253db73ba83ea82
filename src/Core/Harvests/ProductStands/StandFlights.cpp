/*
 * Prepares flights to and from a stand: one function aims an item at a pile slot and launches it,
 * the other settles a payout and returns the request for the caller to launch.
 */
#include "Core/Harvests/ProductStands/StandFlights.h"

#include "Core/Interactions/ResourceDummies.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Core/Inventories/Piles/Pile.h"

namespace Furrow {

void StandFlights::SendToPile(FlightItemsFactory& flights, CreateFlightItemRequest request, Node* otherwise) {
    auto* view = request.To.Find<InventoryRealStackView>();
    request.EndDummy = view ? &view->Pile->Holder() : otherwise;
    if (view) {
        // Pieces still in the air already own a slot. With 4 pieces lying and 2 on their way, this
        // one aims at index 6.
        const Vec3 slot = view->GetItemPositionByIndex(view->PieceCount() + view->WaitTempItems);
        request.EndDummyOffset = slot - request.EndDummy->Position();
    }
    // Counted only when the flight was really made, or a slot would stay reserved for a piece that
    // never comes.
    if (flights.Create(request).IsValid() && view) ++view->WaitTempItems;
}

CreateFlightItemRequest StandFlights::PayOut(PackedEntity cashBox, PackedEntity collector, const ItemData& item,
                                             Vec3 from, const IFlightItemMovementData* movement) {
    // The transfer is done before any flight exists. The cash box loses the item from its saved
    // and temporary counts, while the collector gains only the saved one here.
    collector.Get<GameInventory>().AddToSave(item);
    cashBox.Get<GameInventory>().WithdrawFromSave(item);
    cashBox.Get<GameInventory>().WithdrawFromTemporary(item);
    return {.ItemData = item,
            .MovementData = movement,
            .StartPoint = from,
            .EndDummy = collector.Get<ResourceReceiver>().Dummy,
            .From = cashBox,
            .To = collector};
}

} // namespace Furrow

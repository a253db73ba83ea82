/*
 * Settles each flight tagged as arrived: the receiver's inventory gets the item, its count of
 * expected flights drops, experience is given, and the object is either kept by a pile or marked
 * for destruction.
 */
#include "Common/FlightItems/FlightItemsEndMovementSystem.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/FlightItems/ArrivalSounds.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/GameInventoryRequestsService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"

namespace Furrow {

void FlightItemsEndMovementSystem::Run() {
    for (auto [entity, flight] : _arrivals) {
        const PackedEntity object = _arrivals.World().Pack(entity);
        const bool isKept = Deliver(object, flight);
        auto* waiting = flight.To.Find<WaitFlightItems>();
        // The last expected arrival removes the record, so systems can take its presence as a sign
        // of flights under way.
        if (waiting && --waiting->Count <= 0) flight.To.Del<WaitFlightItems>();
        if (flight.Exp > 0) _levels.GiveExp(flight.Exp, false, true);
        if (!isKept) object.GetOrCreate<Destroy>();
    }
}

bool FlightItemsEndMovementSystem::Deliver(PackedEntity object, const FlightItem& flight) {
    // Run still lowers the count and gives the experience when the receiver has no inventory.
    if (!flight.To.Has<GameInventory>()) return false;
    _requests.AddTemporaryInventoryRequest(flight.To, flight.ItemData);
    flight.To.GetOrCreate<WasFlightItemInputTag>();
    if (auto* sounds = ArrivalSounds::Of(flight.To)) sounds->Play(flight.ItemData.Config);
    auto* pile = flight.To.Find<InventoryRealStackView>();
    // The request, tag and sound come before this check, so a receiver without a pile still gets
    // them.
    if (!pile) return false;
    pile->AddItem(flight.ItemData, object, true);
    --pile->WaitTempItems;
    return true;
}

} // namespace Furrow

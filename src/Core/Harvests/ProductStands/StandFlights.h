#pragma once

#include "Common/FlightItems/FlightItemsFactory.h"

namespace Furrow {

/// The flights that go to a stand and from it.
namespace StandFlights {

/// Sends the request's item to the next free slot of its receiver's pile, or to `otherwise` when there is no pile.
void SendToPile(FlightItemsFactory& flights, CreateFlightItemRequest request, Node* otherwise);
/// Credits the collector with an item of the cash box, and gives the request for the flight that shows it.
CreateFlightItemRequest PayOut(PackedEntity cashBox, PackedEntity collector, const ItemData& item, Vec3 from,
                               const IFlightItemMovementData* movement);

} // namespace StandFlights

} // namespace Furrow

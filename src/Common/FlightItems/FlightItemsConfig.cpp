/*
 * Names the flight settings for a visitor and requires two of them.
 */
#include "Common/FlightItems/FlightItemsConfig.h"

#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void FlightItemsConfig::Fields(FieldVisitor& field) {
    field("UIFlightItemPrefab", UIFlightItemPrefab);
    field("ShowGiveItemsData", ShowGiveItemsData);
    field("CollectItemMovementData", CollectItemMovementData);
    field("AddToStandMovementData", AddToStandMovementData);
    field("ToCashboxMovementData", ToCashboxMovementData);
    // The three movement settings may stay empty: RegisterFlightItemMovement returns early on null
    // data and adds no movement.
    field.Require(UIFlightItemPrefab && ShowGiveItemsData, "UIFlightItemPrefab and ShowGiveItemsData must be set");
}

} // namespace Furrow

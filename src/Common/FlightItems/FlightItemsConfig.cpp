#include "Common/FlightItems/FlightItemsConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void FlightItemsConfig::Fields(FieldVisitor& field) {
    field("CollectItemMovementData", CollectItemMovementData);
    field("AddToStandMovementData", AddToStandMovementData);
    field("ToCashboxMovementData", ToCashboxMovementData);
}

} // namespace Furrow

#pragma once

#include <memory>

#include "Common/FlightItems/FlightMovementData.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// How items fly, on the screen and in the world.
class FlightItemsConfig final : public Asset {
public:
    /// To the player, from the ground or from a cash box.
    std::unique_ptr<IFlightItemMovementData> CollectItemMovementData;
    std::unique_ptr<IFlightItemMovementData> AddToStandMovementData;
    std::unique_ptr<IFlightItemMovementData> ToCashboxMovementData;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

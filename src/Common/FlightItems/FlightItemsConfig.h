#pragma once

#include <memory>

#include "Common/FlightItems/FlightMovementData.h"
#include "Common/FlightItems/Screen/UIFlightItemData.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

/// How items fly, on the screen and in the world.
class FlightItemsConfig final : public Asset {
public:
    Prefab<UIFlightItem> UIFlightItemPrefab;
    std::unique_ptr<UIFlightItemData> ShowGiveItemsData;
    /// To the player, from the ground or from a cash box.
    std::unique_ptr<IFlightItemMovementData> CollectItemMovementData;
    std::unique_ptr<IFlightItemMovementData> AddToStandMovementData;
    std::unique_ptr<IFlightItemMovementData> ToCashboxMovementData;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

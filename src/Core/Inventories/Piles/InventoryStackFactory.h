#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class FlightItemsFactory;
class Pile;
struct InventoryRealStackViewState;
struct ViewStagesData;

/// Gives an inventory's entity a view in the world.
class InventoryStackFactory {
public:
    explicit InventoryStackFactory(FlightItemsFactory& flights) : _flights(flights) {}

    void RegisterStack(PackedEntity entity, Pile& pile, InventoryRealStackViewState* state);
    void RegisterStack(PackedEntity entity, const ViewStagesData& stages);
    /// A motionless item object; no entity for an item that has none.
    PackedEntity CreateItem(const ItemData& item, Vec3 position);

private:
    FlightItemsFactory& _flights;
};

} // namespace Furrow

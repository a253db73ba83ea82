#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Engine/Di/Lazy.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class CoreFactory;
class IFlightItemMovementData;

/// A transfer to show. The receiver's saved count is the caller's to credit; the visible one rises on arrival.
struct CreateFlightItemRequest {
    Furrow::ItemData ItemData;
    /// Added to the visible experience on arrival.
    int Exp = 0;
    /// Without one the object stays where it starts.
    const IFlightItemMovementData* MovementData = nullptr;
    Vec3 StartPoint;
    Ref<Node> EndDummy;
    Quat ToRotation;
    Quat FromRotation;
    Vec3 EndDummyOffset;
    PackedEntity From;
    PackedEntity To;
};

/// Sends item objects flying to an inventory.
class FlightItemsFactory {
public:
    explicit FlightItemsFactory(Di::Lazy<CoreFactory> coreFactory) : _coreFactory(coreFactory) {}

    /// Gives no entity for an item that has no object to fly.
    PackedEntity Create(const CreateFlightItemRequest& request);
    /// Makes an existing object the flying item.
    static void RegisterFlightItem(PackedEntity entity, const CreateFlightItemRequest& request);

private:
    Di::Lazy<CoreFactory> _coreFactory;
};

} // namespace Furrow

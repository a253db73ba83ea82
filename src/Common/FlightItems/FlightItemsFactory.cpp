/*
 * Turns a transfer request into a flying object. Create makes one from the item's prefab, and
 * RegisterFlightItem, which also takes existing objects, records the cargo, counts the flight at
 * its receiver, turns off collisions and starts the movement.
 */
#include "Common/FlightItems/FlightItemsFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/FlightItems/FlightMovement.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemInterfaces.h"
#include "Core/Entities/CoreFactory.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Outline.h"

namespace Furrow {

PackedEntity FlightItemsFactory::Create(const CreateFlightItemRequest& request) {
    const auto* config = dynamic_cast<const IFlightItemConfig*>(request.ItemData.Config);
    // The empty result comes before anything is registered, so no flight is counted for it.
    if (!config || !config->Prefab()) return {};
    const PackedEntity entity =
        _coreFactory->CreateAndInit(*config->Prefab(), request.StartPoint, request.FromRotation);
    RegisterFlightItem(entity, request);
    return entity;
}

void FlightItemsFactory::RegisterFlightItem(PackedEntity entity, const CreateFlightItemRequest& request) {
    entity.GetOrCreate<FlightItem>() = {request.ItemData, request.Exp, request.To};
    // FlightItemsEndMovementSystem takes this off again: three flights to one receiver give a
    // Count of 3, and the third arrival deletes the record.
    if (request.To.IsValid()) ++request.To.GetOrCreate<WaitFlightItems>().Count;

    // The entity must already have a node here.
    const Node& node = *EcsFactory::NodeOf(entity);
    // Forces and gravity don't move a kinematic body, so they can't pull against the movement
    // systems.
    if (auto* body = node.GetComponent<Physics::Rigidbody>()) body->SetKinematic(true);
    for (auto* outline : node.GetComponentsInChildren<Render::Outline>()) outline->SetEnabled(false);
    ProxyPhysics::DisableAllCollides(entity);

    ProxyFlightItems::RegisterFlightItemMovement(entity, request.MovementData, request.EndDummy, request.EndDummyOffset,
                                                 request.ToRotation);
}

} // namespace Furrow

/*
 * Forwards each request at once to the entity's GameInventory, which raises the flag for the
 * change check. The entity must already have that component, as it is fetched without a test.
 */
#include "Core/Inventories/GameInventoryRequestsService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/SharedData.h"
#include "Core/Inventories/GameInventory.h"

namespace Furrow {

void GameInventoryRequestsService::AddSaveInventoryRequest(PackedEntity entity, const ItemData& item) {
    entity.Get<GameInventory>().AddToSave(item);
}

void GameInventoryRequestsService::WithdrawSaveInventoryRequest(PackedEntity entity, const ItemData& item) {
    entity.Get<GameInventory>().WithdrawFromSave(item);
}

void GameInventoryRequestsService::AddTemporaryInventoryRequest(PackedEntity entity, const ItemData& item) {
    entity.Get<GameInventory>().AddToTemporary(item);
}

void GameInventoryRequestsService::WithdrawTemporaryInventoryRequest(PackedEntity entity, const ItemData& item) {
    entity.Get<GameInventory>().WithdrawFromTemporary(item);
}

PackedEntity GameInventoryRequestsService::ShowInventoryItemNotificationRequest(const ItemData& item) {
    // The struct needs its namespace here, because inside the class the plain name means this
    // method.
    return EcsFactory::AddNewEntity(_shared.World(), Furrow::ShowInventoryItemNotificationRequest{item});
}

} // namespace Furrow

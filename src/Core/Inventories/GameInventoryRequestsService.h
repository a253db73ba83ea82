/*
 * Offers one entry point for changing saved and visible counts by entity, and a separate request
 * for telling the player about an item.
 */
#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"

namespace Furrow {

class SharedDataProvider;

// Travels as a component on an entity of its own, so it changes no inventory.
struct ShowInventoryItemNotificationRequest {
    Furrow::ItemData ItemData;
};

/// Changes the inventory of any entity that has one.
class GameInventoryRequestsService {
public:
    explicit GameInventoryRequestsService(SharedDataProvider& shared) : _shared(shared) {}

    void AddSaveInventoryRequest(PackedEntity entity, const ItemData& item);
    void WithdrawSaveInventoryRequest(PackedEntity entity, const ItemData& item);
    void AddTemporaryInventoryRequest(PackedEntity entity, const ItemData& item);
    void WithdrawTemporaryInventoryRequest(PackedEntity entity, const ItemData& item);
    // Returns the new entity that carries the request.
    PackedEntity ShowInventoryItemNotificationRequest(const ItemData& item);

private:
    SharedDataProvider& _shared;
};

} // namespace Furrow

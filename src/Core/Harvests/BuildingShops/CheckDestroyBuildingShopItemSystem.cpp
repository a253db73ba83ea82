/*
 * For each entity that its filter matches, takes the object's guid out of the ids saved for its
 * shop item.
 */
#include "Core/Harvests/BuildingShops/CheckDestroyBuildingShopItemSystem.h"

#include <algorithm>

#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"

namespace Furrow {

void CheckDestroyBuildingShopItemSystem::Run() {
    for (auto [entity, offer, guid] : _destroyed) {
        const auto& items = _gameState.State().BuildingShopItemsState.States;
        // An object without a config, or an item without saved state, has no list to change.
        BuildingShopItemState* item = offer.Config ? items.TryGetState(offer.Config->Id()) : nullptr;
        if (!item) continue;
        const auto bought = std::find(item->ObjectIds.begin(), item->ObjectIds.end(), guid.Id);
        // Erasing end() is undefined, so an id that is not listed is skipped.
        if (bought != item->ObjectIds.end()) item->ObjectIds.erase(bought);
    }
}

} // namespace Furrow

#include "Core/Entities/EntityStateHolderCheckDestroySystem.h"

#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/EntityRegistryService.h"

namespace Furrow {

void EntityStateHolderCheckDestroySystem::Run() {
    for (auto [entity, holder, guid] : _temporary) _map.MapState().EntityStates.ClearById(guid.Id);
    for (auto [entity, holder] : _authored) holder.EntityState->GetOrCreateState<DestroyState>();
    for (auto [entity, guid] : _named) {
        // Of two objects under one GUID only the first is registered.
        if (_registry.Find(guid.Id) == PackedEntity(_named.World().Pack(entity))) _registry.RemoveEntity(guid.Id);
    }
}

} // namespace Furrow

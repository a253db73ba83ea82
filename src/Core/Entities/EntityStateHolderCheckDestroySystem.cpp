#include "Core/Entities/EntityStateHolderCheckDestroySystem.h"

#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/EntitySaveStates.h"

namespace Furrow {

void EntityStateHolderCheckDestroySystem::Run() {
    for (auto [entity, holder, guid] : _temporary) _map.MapState().EntityStates.ClearById(guid.Id);
    for (auto [entity, holder] : _authored) holder.EntityState->GetOrCreateState<DestroyState>();
}

} // namespace Furrow

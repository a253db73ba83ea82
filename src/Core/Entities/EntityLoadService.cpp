/*
 * Two passes over the map's objects, tied together by the registry. The first registers the
 * scene's own nodes and enters those with a GUID; the second walks the saved records and makes
 * those that name a known prefab. The scene pass has to come first, since the second relies on the
 * registry to spot a GUID that is already taken.
 */
#include "Core/Entities/EntityLoadService.h"

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/EntityFactory.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Engine/Scene/Runtime.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void MapObjectsLoadService::Load() {
    for (const AEcsComponent* converter : Runtime::Current().FindComponents<AEcsComponent>()) {
        // A converter that has already run is passed over, so its node is not registered a second
        // time.
        if (converter->IsEcsInited()) continue;
        const PackedEntity entity = _entities.Register(converter->SceneNode());
        // Without a GUID the entity gets no state holder here and isn't entered in the registry.
        if (const auto* guid = entity.Find<GuidHolder>()) {
            entity.GetOrCreate<EntityStateHolder>().EntityState = _map.MapState().EntityStates.ShareState(guid->Id);
            _registry.AddEntity(guid->Id, entity);
        }
    }
}

void LoadSaveEntitiesService::Load() {
    for (const auto& [guid, state] : _map.MapState().EntityStates.States()) {
        const auto* origin = state->TryGetState<PrefabState>();
        const PrefabData* prefab = origin ? _assets.Settings().PrefabsConfig->GetPrefabData(origin->PrefabId) : nullptr;
        // Records without a `PrefabState` end here silently, as do those whose prefab id is no
        // longer in the config.
        if (!prefab) continue;
        const auto* pose = state->TryGetState<SavePositionAndRotationState>();
        if (_registry.Find(guid).IsValid()) {
            // The two would share their saved states, and the end of this one would take the other's along.
            Log::Warning("The saved object {} ({}) has the GUID of one in the scene and is left out", guid, prefab->Id);
        } else if (pose && Math::IsFinite(pose->Position)) {
            // `localSave` stays false, so the entity shares the map's record under this GUID, and
            // the same pose and prefab id are written back into it.
            _entities.Create(*prefab, pose->Position, pose->Rotation, guid);
        } else {
            Log::Warning("The saved object {} ({}) has no pose and is left out", guid, prefab->Id);
        }
    }
}

} // namespace Furrow

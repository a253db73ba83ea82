/*
 * Makes entities from nodes or prefabs and, for those with a GUID, ties them to a state record and
 * the registry. The overloads build on one another: the one that takes a GUID instantiates and
 * registers through the plain one, then adds the saved side. `CreateForSave` stops at the record
 * and makes no node.
 */
#include "Core/Entities/EntityFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Entities/EntityStateHolder.h"

namespace Furrow {

namespace {

// These two states are what `LoadSaveEntitiesService` reads to make the object again: without the
// prefab id it passes the record over, and without a pose it warns and leaves the object out.
void RecordTemplateAndPose(EntityState& state, const PrefabData& prefab, Vec3 position, Quat rotation) {
    auto& pose = state.GetOrCreateState<SavePositionAndRotationState>();
    pose.Position = position;
    pose.Rotation = rotation;
    state.GetOrCreateState<PrefabState>().PrefabId = prefab.Id;
}

} // namespace

PackedEntity EntityFactory::Register(Node& node) { return EcsFactory::RegisterInEcs(node, _world); }

PackedEntity EntityFactory::Create(const Node& prefab, Vec3 position, Quat rotation) {
    return Register(Instantiate(prefab, position, rotation));
}

PackedEntity EntityFactory::Create(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid,
                                   bool localSave) {
    const PackedEntity entity = Create(*prefab.Prefab, position, rotation);
    entity.GetOrCreate<GuidHolder>().Id = guid;
    auto& state = entity.GetOrCreate<EntityStateHolder>().EntityState;
    // A private state never enters the map's records, so nothing brings the object back at the
    // next load.
    state = localSave ? std::make_shared<EntityState>() : _map.MapState().EntityStates.ShareState(guid);
    RecordTemplateAndPose(*state, prefab, position, rotation);
    // The tag makes the destroy system clear the record under this GUID instead of marking it with
    // `DestroyState`.
    entity.GetOrCreate<TemporaryObjectTag>();
    _registry.AddEntity(guid, entity);
    return entity;
}

EntityState& EntityFactory::CreateForSave(const PrefabData& prefab, Vec3 position, Quat rotation,
                                          const std::string& guid) {
    EntityState& state = _map.MapState().EntityStates.GetOrCreateState(guid);
    RecordTemplateAndPose(state, prefab, position, rotation);
    return state;
}

} // namespace Furrow

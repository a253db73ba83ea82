#include "Core/ObjectPlacements/Grids/GridLoaders.h"

#include <algorithm>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/BindState.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ObjectPlacementInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* pose = entityState ? entityState->TryGetState<SavePositionAndRotationState>() : nullptr;
    if (!pose) return;
    entity.GetOrCreate<SavePositionAndRotation>();
    Node* node = EcsFactory::NodeOf(entity);
    if (node && Math::IsFinite(pose->Position)) node->SetPose(pose->Position, pose->Rotation);
}

void GridObjectInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    if (auto* footprint = entityState ? entityState->TryGetState<GridObjectState>() : nullptr) {
        entity.GetOrCreate<GridObject>().State = footprint;
    }
}

void GridInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    Grid* grid = BindState<Grid>(entity, entityState);
    if (!grid) return;
    grid->CellSize = _assets.Settings().ObjectPlacementsConfig->GridCellSize;

    std::vector<std::string> missing;
    const auto connect = [&](const std::string& objectId) {
        const PackedEntity object = _registry.Find(objectId);
        if (object.Has<GridObject>()) {
            ObjectPlacementFactory::ConnectObjectWithGrid(object, entity);
        } else if (std::find(missing.begin(), missing.end(), objectId) == missing.end()) {
            missing.push_back(objectId);
        }
    };
    for (const auto& [objectId, cells] : grid->State->ObjectIdToCellsMap) connect(objectId);
    for (const auto& [edgeHash, objectId] : grid->State->OccupiedEdges) connect(objectId);

    for (const std::string& objectId : missing) {
        // An object that could not be made for want of a pose, or for its GUID, has had its warning already.
        const EntityState* record = _map.MapState().EntityStates.TryGetState(objectId);
        const auto* origin = record ? record->TryGetState<PrefabState>() : nullptr;
        if (!origin || !_assets.Settings().PrefabsConfig->GetPrefabData(origin->PrefabId)) {
            Log::Warning("The grid frees the place of {}, which could not be made", objectId);
        }
        grid->State->RemoveObject(objectId);
        for (std::size_t edges = 0; edges != grid->State->OccupiedEdges.size();) {
            edges = grid->State->OccupiedEdges.size();
            grid->State->ReleaseEdge(objectId);
        }
    }
}

} // namespace Furrow

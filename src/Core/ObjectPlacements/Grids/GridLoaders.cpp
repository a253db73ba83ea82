/*
 * Ties saved state back to entities: poses to nodes, footprints to `GridObject`, and occupancy to
 * `Grid`. The first two leave an entity alone when it has no such state. The grid step connects
 * only objects that the registry can find at that moment, so they must be registered before it
 * runs.
 */
#include "Core/ObjectPlacements/Grids/GridLoaders.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Entities/BindState.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ObjectPlacementInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* pose = entityState ? entityState->TryGetState<SavePositionAndRotationState>() : nullptr;
    if (!pose) return;
    // A pose with a non-finite position still earns this mark, but the node stays where it is.
    entity.GetOrCreate<SavePositionAndRotation>();
    Node* node = EcsFactory::NodeOf(entity);
    if (node && Math::IsFinite(pose->Position)) node->SetPose(pose->Position, pose->Rotation);
}

void GridObjectInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    if (auto* footprint = entityState ? entityState->TryGetState<GridObjectState>() : nullptr) {
        // This points into the saved state and does not copy it, so the state must outlive its use
        // through the component.
        entity.GetOrCreate<GridObject>().State = footprint;
    }
}

void GridInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    Grid* grid = BindState<Grid>(entity, entityState);
    if (!grid) return;
    grid->CellSize = _assets.Settings().ObjectPlacementsConfig->GridCellSize;

    const auto connect = [&](const std::string& objectId) {
        const PackedEntity object = _registry.Find(objectId);
        if (object.IsValid()) ObjectPlacementFactory::ConnectObjectWithGrid(object, entity);
    };
    for (const auto& [objectId, cells] : grid->State->ObjectIdToCellsMap) connect(objectId);
    for (const auto& [edgeHash, objectId] : grid->State->OccupiedEdges) connect(objectId);
}

} // namespace Furrow

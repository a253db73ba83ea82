/*
 * Gives the scene's own objects their starting places from the config. For each object without a
 * GridObjectState it looks up the place by GUID, finds the grid, checks that the place is free,
 * and then records the placement both in the object and in the grid.
 */
#include "Core/ObjectPlacements/LoadMapGridObjectsService.h"

#include <algorithm>

#include "Core/ObjectPlacements/Grids/SceneGridObjectPlacementConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

/// A newer scene may put an object where the player of an older save has built.
bool IsStillFree(const GridState& grid, const SceneGridObjectPlacementData& place) {
    // Absent cells mean an object on an edge, so its hash is looked up among the taken edges. For
    // the rest, one taken cell is enough to refuse the whole place.
    if (!place.Cells) return grid.OccupiedEdges.count(place.EdgeHash) == 0;
    return std::none_of(place.Cells->begin(), place.Cells->end(),
                        [&grid](Vec2Int cell) { return grid.CheckOccupied(cell); });
}

// Both sides must tell the same story: the footprint says where the object stands, and the grid's
// state says who stands there.
void EnterOnGrid(GridState& grid, const SceneGridObjectPlacementData& place, const std::string& guid,
                 GridObjectState& footprint) {
    footprint.GridId = place.GridId;
    if (place.Cells) {
        footprint.Cells = place.Cells;
        grid.AddGridObject(guid, *place.Cells);
    } else {
        footprint.EdgeHash = place.EdgeHash;
        grid.OccupyEdge(guid, place.EdgeHash);
    }
}

} // namespace

void LoadMapGridObjectsService::Load() {
    const auto* config = _assets.Settings().ObjectPlacementsConfig->SceneGridObjectPlacementConfig;
    if (!config) return;
    for (auto [entity, placeable, guid, holder] : _objects) {
        const auto place = config->SceneGridObjectPlacementDatas.find(guid.Id);
        // A footprint already in the state wins over the config, so an object that was moved is
        // not put back.
        if (place == config->SceneGridObjectPlacementDatas.end() || holder.EntityState->HasState<GridObjectState>())
            continue;
        GridState* grid = FindGridState(place->second.GridId);
        if (!grid || !IsStillFree(*grid, place->second)) continue;
        // The state is created only after all checks have passed. An object that was skipped stays
        // without one, and a later Load tries it again.
        EnterOnGrid(*grid, place->second, guid.Id, holder.EntityState->GetOrCreateState<GridObjectState>());
    }
}

// Searches the grids one by one. A grid found for the first time gets its state here, so null
// means only that no grid has this id.
GridState* LoadMapGridObjectsService::FindGridState(const std::string& gridId) const {
    for (auto [entity, grid, guid, holder] : _grids) {
        if (guid.Id == gridId) return &holder.EntityState->GetOrCreateState<GridState>();
    }
    return nullptr;
}

} // namespace Furrow

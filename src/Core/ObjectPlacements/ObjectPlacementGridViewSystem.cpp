/*
 * Redraws the cell highlights on each run from the current ObjectPlacementMode. The list of cells
 * is cached, but whether a cell is available is asked afresh. Highlights from the last run are
 * reused in order, more come from the pool when they run out, and the surplus goes back.
 */
#include "Core/ObjectPlacements/ObjectPlacementGridViewSystem.h"

#include "Common/Utils/Helper.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

ObjectPlacementGridViewSystem::ObjectPlacementGridViewSystem(Ecs::World& world, AssetProvider& assets)
    : _modes(world), _assets(assets),
      _pool([&assets] { return Ref(Instantiate(assets.Settings().ObjectPlacementsConfig->GridCellHighlightPrefab)); },
            [](const Ref<GridCellHighlight>& highlight) { Helper::SafeSetActive(highlight, true); },
            [](const Ref<GridCellHighlight>& highlight) { Helper::SafeSetActive(highlight, false); }, 0) {}

void ObjectPlacementGridViewSystem::Run() {
    _usedCount = 0;
    for (auto [entity, mode] : _modes) {
        const Grid* grid = mode.GridEntity.Find<Grid>();
        // With no grid, or for an object on an edge, nothing is used and the loop below returns
        // all highlights.
        if (!grid || mode.PlaceType != PlaceType::Cell) continue;
        for (const LitCell& lit : CellsAround(mode)) Highlight(*grid, lit);
    }
    // If the last run lit 12 cells and this one lights 9, the last 3 are returned.
    for (; _highlights.size() > _usedCount; _highlights.pop_back()) _pool.Return(_highlights.back());
}

auto ObjectPlacementGridViewSystem::CellsAround(const ObjectPlacementMode& mode) -> const std::vector<LitCell>& {
    // The corner and the rotated size fix the footprint, so they serve as the cache's key. A
    // changed alpha in the config shows only once one of them changes.
    if (_cellsCorner == mode.LeftBottomCell && _cellsSize == mode.ObjectRotatedSize) return _cells;
    _cellsCorner = mode.LeftBottomCell;
    _cellsSize = mode.ObjectRotatedSize;
    _cells.clear();

    const auto add = [this](const std::vector<Vec2Int>& cells, float alpha) {
        for (const Vec2Int& cell : cells) _cells.push_back({cell, alpha});
    };
    const ObjectPlacementsConfig& config = *_assets.Settings().ObjectPlacementsConfig;
    const std::vector<Vec2Int> footprint = mode.Cells();
    auto rings = GridUtils::GetNeighborLevels(footprint, 2);
    add(footprint, config.PrimaryGridCellHighlightAlpha);
    // Indexing the map adds an empty list for a missing ring, which then lights nothing.
    add(rings[1], config.NeighborGridCellHighlightAlpha);
    add(rings[2], config.SecondaryNeighborGridCellHighlightAlpha);
    return _cells;
}

void ObjectPlacementGridViewSystem::Highlight(const Grid& grid, const LitCell& lit) {
    // Must come before a highlight is taken, so that a cell that is not available uses none up.
    if (!grid.IsCellAvailable(lit.Cell)) return;
    if (_usedCount == _highlights.size()) _highlights.push_back(_pool.Get());
    GridCellHighlight& highlight = *_highlights[_usedCount++];
    highlight.SceneNode().SetPose(grid.Zone->GetCellWorldCenter(lit.Cell, grid.CellSize), grid.Transform().Rotation());
    highlight.SetAlpha(lit.Alpha);
}

} // namespace Furrow

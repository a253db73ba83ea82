/*
 * Answers where a footprint lies and whether cells and edges are free, by joining the zone's
 * shape, the saved `State` and an optional filter that hides the place of an object being moved.
 * Positions go through the zone's node, so a turned grid still works in its own cells. `Zone` and
 * `State` are used unchecked and must be set first.
 */
#include "Core/ObjectPlacements/Grids/Grid.h"

#include <algorithm>

#include "Core/ObjectPlacements/Grids/GridUtils.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace {

/// From the middle of a footprint's left bottom cell to its own.
Vec3 ToFootprintCenter(Vec2Int size, float cellSize) {
    // Size (2, 3) with cells of 1 gives (0.5, 1), and a single cell gives no offset.
    const Vec2 offset = (Vec2(size) / 2.0f - 0.5f) * cellSize;
    return {offset.x, 0, offset.y};
}

} // namespace

bool GridOccupancyFilter::ShouldIgnoreCell(Vec2Int cell) const {
    return std::find(_excludedCells.begin(), _excludedCells.end(), cell) != _excludedCells.end();
}

// Steps back from the footprint's middle to the middle of its left bottom cell and looks up the
// cell there. `GetObjectWorldPosition` adds the same offset back.
Vec2Int Grid::GetLeftBottomCell(Vec3 world, Vec2Int size) const {
    return Zone->LocalToCellIndex(Transform().InverseTransformPoint(world) - ToFootprintCenter(size, CellSize),
                                  CellSize);
}

Vec3 Grid::GetObjectWorldPosition(Vec2Int leftBottomCell, Vec2Int size) const {
    return Zone->GetCellWorldCenter(leftBottomCell, CellSize) +
           Transform().Rotation() * ToFootprintCenter(size, CellSize);
}

Vec2Int Grid::SnapToGridEdge(Vec2Int leftBottomCell, Vec2Int size) const {
    // On a grid 10 wide, a footprint 2 wide at x = 15 goes to 10, and one at x = -7 goes to -2,
    // where it fills -2 and -1.
    return glm::clamp(leftBottomCell, -size, Zone->gridSize);
}

bool Grid::IsCellOccupied(Vec2Int cell) const {
    return !(OccupancyFilter && OccupancyFilter->ShouldIgnoreCell(cell)) && State->CheckOccupied(cell);
}

bool Grid::CanPlaceAt(Vec2Int leftBottomCell, Vec2Int size) const {
    // This tests the first cell only; the loop turns down the others, since cells outside the
    // bounds are holes.
    if (!Zone->IsInsideBounds(leftBottomCell)) return false;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (!IsCellAvailable(leftBottomCell + Vec2Int(x, y))) return false;
        }
    }
    return true;
}

bool Grid::IsEdgeOccupied(Vec2Int cell, EdgeType type, bool ignoreFilter) const {
    const bool excluded =
        !ignoreFilter && OccupancyFilter && OccupancyFilter->ShouldIgnoreEdge(GridUtils::EncodeEdge(cell, type));
    return !excluded && State->IsEdgeOccupied(cell, type);
}

bool Grid::IsEdgeAvailable(Vec2Int cell, EdgeType type, bool ignoreFilter) const {
    const bool vertical = type == EdgeType::Vertical;
    // On a grid 10 wide, vertical edges run from x = -1, the left border, to x = 9, the right one.
    // Below -1 both cells are holes.
    if (vertical ? cell.x >= Width() : cell.y >= Height()) return false;
    if (IsEdgeOccupied(cell, type, ignoreFilter)) return false;

    const Vec2Int other = cell + (vertical ? Vec2Int(1, 0) : Vec2Int(0, 1));
    if (IsHole(cell) && IsHole(other)) return false;
    const std::string* first = State->ObjectOn(cell);
    const std::string* second = State->ObjectOn(other);
    return !(first && second && *first == *second);
}

} // namespace Furrow

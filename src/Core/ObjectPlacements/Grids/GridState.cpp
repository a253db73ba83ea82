/*
 * Records which object holds which cells and edges of a grid. Cells are kept in two maps, from
 * object to cells and from cell to object, which must change together. Edges have one map, keyed
 * by the hash from `GridUtils::EncodeEdge`.
 */
#include <algorithm>

#include "Common/Save/EntitySaveStates.h"
#include "Core/ObjectPlacements/Grids/GridUtils.h"

namespace Furrow {

void GridState::AddGridObject(const std::string& objectId, const std::vector<Vec2Int>& cells) {
    ObjectIdToCellsMap[objectId] = cells;
    for (const Vec2Int& cell : cells) CellToObjectIdMap[cell] = objectId;
}

void GridState::OccupyEdge(const std::string& objectId, int edgeHash) { OccupiedEdges[edgeHash] = objectId; }

void GridState::OccupyEdge(const std::string& objectId, Vec2Int cell, EdgeType type) {
    OccupyEdge(objectId, GridUtils::EncodeEdge(cell, type));
}

void GridState::RemoveObject(const std::string& objectId) {
    const auto found = ObjectIdToCellsMap.find(objectId);
    if (found == ObjectIdToCellsMap.end()) return;
    // The cells go first, while `found` still holds their list.
    for (const Vec2Int& cell : found->second) CellToObjectIdMap.erase(cell);
    ObjectIdToCellsMap.erase(found);
}

// The map is keyed by edge, so the object is searched for by value, and one call frees at most one
// edge.
void GridState::ReleaseEdge(const std::string& objectId) {
    const auto found = std::find_if(OccupiedEdges.begin(), OccupiedEdges.end(),
                                    [&objectId](const auto& edge) { return edge.second == objectId; });
    if (found != OccupiedEdges.end()) OccupiedEdges.erase(found);
}

// The pointer leads into the map, so it must not be kept once the cell's entry is removed.
const std::string* GridState::ObjectOn(Vec2Int cell) const {
    const auto found = CellToObjectIdMap.find(cell);
    return found == CellToObjectIdMap.end() ? nullptr : &found->second;
}

bool GridState::IsEdgeOccupied(Vec2Int cell, EdgeType type) const {
    return OccupiedEdges.count(GridUtils::EncodeEdge(cell, type)) > 0;
}

} // namespace Furrow

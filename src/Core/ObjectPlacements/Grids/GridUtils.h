#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "Core/ObjectPlacements/Grids/GridTypes.h"

namespace Furrow {

class GridZone;
class Node;

namespace GridUtils {

struct SnappedFootprint {
    Quat Rotation;
    Vec2Int Size;
};

/// The number that a save knows an edge by.
int EncodeEdge(Vec2Int cell, EdgeType type);

/// Column by column.
std::vector<Vec2Int> LeftBottomCellToCells(Vec2Int leftBottomCell, Vec2Int size);
Vec2Int GetRotatedSize(Vec2Int size, int degrees);
/// To the nearest quarter turns on the grid.
SnappedFootprint GetSnappedRotationAndSize(Quat rotation, Vec2Int size, const Node& gridTransform);

/// The nearest edge of the cell under the point.
GridEdge GetExactEdgeFromHit(Vec3 hit, const GridZone& zone, float cellSize);
GridEdge GetEdgeFromHitWithKnownType(Vec3 hit, const GridZone& zone, float cellSize, EdgeType type);
/// The nearest rotation that lies along such an edge.
Quat GetNearestSnappedRotationEdgeType(EdgeType edgeType, Quat objectRotation, Quat gridRotation);
Vec3 GetEdgePosition(Vec2Int edgeCell, EdgeType type, const GridZone& zone, float cellSize);

std::array<Vec2Int, 4> Get4DirectionNeighbors(Vec2Int cell);
/// The rings around some cells, by their distance from 1 to `maxDepth`.
std::map<int, std::vector<Vec2Int>> GetNeighborLevels(const std::vector<Vec2Int>& cells, int maxDepth);
/// Whether every one of `cells` is among `otherCells`. A missing list is the same only as another missing one.
bool CheckSame(const std::optional<std::vector<Vec2Int>>& cells, const std::optional<std::vector<Vec2Int>>& otherCells);

} // namespace GridUtils

} // namespace Furrow

/*
 * Holds the arithmetic of placing on a grid: edge keys, footprint cells, snapping of points and
 * turns, and rings of nearby cells. Hit points and rotations are first brought into the grid's own
 * space, so the results follow a grid that is itself turned; snapped rotations are then taken back
 * to world space. A cell's y runs along the grid's local Z.
 */
#include "Core/ObjectPlacements/Grids/GridUtils.h"

#include <algorithm>
#include <cmath>

#include "Core/ObjectPlacements/Grids/GridZone.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace {

// With a step of 90, 100 gives 90 and 140 gives 180.
float SnapAngle(float degrees, float step) { return static_cast<float>(Math::Round(degrees / step)) * step; }

bool HoldsCell(const std::vector<Vec2Int>& cells, Vec2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Without a known type, the axis on which the hit lies farther from the cell's middle decides, and
// a tie gives a horizontal edge. A hit 0.3 to the left of and 0.1 forward from the middle of (2,
// 3) gives the vertical edge of (1, 3), because an edge is named by the cell on its lower side.
GridEdge EdgeNear(Vec3 hit, const GridZone& zone, float cellSize, std::optional<EdgeType> knownType) {
    const Vec3 local = zone.SceneNode().InverseTransformPoint(hit);
    const Vec2Int cell = zone.LocalToCellIndex(local, cellSize);
    const Vec3 offset = local - zone.GetCellLocalCenter(cell, cellSize);
    const bool vertical = knownType ? knownType == EdgeType::Vertical : std::abs(offset.x) > std::abs(offset.z);
    if (vertical) return {offset.x > 0 ? cell : cell - Vec2Int(1, 0), EdgeType::Vertical};
    return {offset.z > 0 ? cell : cell - Vec2Int(0, 1), EdgeType::Horizontal};
}

} // namespace

// (2, 3) with Vertical gives (2 * 1000 + 3) * 10 + 1 = 20031. Keys stay apart while the y values
// in a grid span fewer than 1000. Saved edges are stored under these keys, so another formula
// would no longer match them.
int GridUtils::EncodeEdge(Vec2Int cell, EdgeType type) {
    // Unsigned, so that a cell from a damaged save wraps around.
    return static_cast<int>((static_cast<unsigned>(cell.x) * 1000 + static_cast<unsigned>(cell.y)) * 10 +
                            static_cast<unsigned>(type));
}

std::vector<Vec2Int> GridUtils::LeftBottomCellToCells(Vec2Int leftBottomCell, Vec2Int size) {
    std::vector<Vec2Int> cells;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) cells.push_back(leftBottomCell + Vec2Int(x, y));
    }
    return cells;
}

// Quarter turns swap the sides, -90 as well as 270, since both leave a remainder.
Vec2Int GridUtils::GetRotatedSize(Vec2Int size, int degrees) {
    return degrees % 180 == 0 ? size : Vec2Int(size.y, size.x);
}

// A 2 by 1 object turned by 100 degrees on the grid snaps to 90 and becomes 1 by 2.
GridUtils::SnappedFootprint GridUtils::GetSnappedRotationAndSize(Quat rotation, Vec2Int size,
                                                                 const Node& gridTransform) {
    const Vec3 angles = Math::ToEuler(glm::inverse(gridTransform.Rotation()) * rotation);
    const Vec3 snapped(SnapAngle(angles.x, 90), SnapAngle(angles.y, 90), SnapAngle(angles.z, 90));
    return {gridTransform.Rotation() * Math::FromEuler(snapped), GetRotatedSize(size, Math::ToInt(snapped.y))};
}

GridEdge GridUtils::GetExactEdgeFromHit(Vec3 hit, const GridZone& zone, float cellSize) {
    return EdgeNear(hit, zone, cellSize, std::nullopt);
}

GridEdge GridUtils::GetEdgeFromHitWithKnownType(Vec3 hit, const GridZone& zone, float cellSize, EdgeType type) {
    return EdgeNear(hit, zone, cellSize, type);
}

// Yaw ends at 90 or 270 on a vertical edge and at 0 or 180 on a horizontal one, while the other
// two angles are kept. For a yaw of 200 on a vertical edge, 200 - 90 = 110 snaps to 180, and
// adding 90 gives 270.
Quat GridUtils::GetNearestSnappedRotationEdgeType(EdgeType edgeType, Quat objectRotation, Quat gridRotation) {
    const Vec3 angles = Math::ToEuler(glm::inverse(gridRotation) * objectRotation);
    const float yaw = edgeType == EdgeType::Vertical     ? SnapAngle(angles.y - 90, 180) + 90
                      : edgeType == EdgeType::Horizontal ? SnapAngle(angles.y, 180)
                                                         : 0;
    return gridRotation * Math::FromEuler({angles.x, Math::Repeat(yaw, 360), angles.z});
}

Vec3 GridUtils::GetEdgePosition(Vec2Int edgeCell, EdgeType type, const GridZone& zone, float cellSize) {
    // The edge lies on the right or forward side of the cell that names it, half a cell from the
    // middle.
    const Vec3 outward = type == EdgeType::Vertical ? zone.SceneNode().Right() : zone.SceneNode().Forward();
    return zone.GetCellWorldCenter(edgeCell, cellSize) + outward * (cellSize / 2);
}

std::array<Vec2Int, 4> GridUtils::Get4DirectionNeighbors(Vec2Int cell) {
    return {cell + Vec2Int(1, 0), cell - Vec2Int(1, 0), cell + Vec2Int(0, 1), cell - Vec2Int(0, 1)};
}

// Ring n holds the cells n steps from the footprint, with no diagonal steps; a single cell gives 4
// cells and then 8. The footprint itself is left out, cells off the grid are not, and a depth
// below 1 gives an empty map.
std::map<int, std::vector<Vec2Int>> GridUtils::GetNeighborLevels(const std::vector<Vec2Int>& cells, int maxDepth) {
    std::map<int, std::vector<Vec2Int>> rings;
    std::vector<Vec2Int> visited = cells;
    for (int level = 1; level <= maxDepth; ++level) {
        // Adding entries to a `std::map` keeps references valid, so this ring can be filled while
        // the previous one is read.
        std::vector<Vec2Int>& ring = rings[level];
        for (const Vec2Int& cell : level == 1 ? cells : rings[level - 1]) {
            for (const Vec2Int& neighbor : Get4DirectionNeighbors(cell)) {
                // `visited` starts with the footprint and spans the rings, so a cell is listed
                // once, in its nearest ring.
                if (HoldsCell(visited, neighbor)) continue;
                visited.push_back(neighbor);
                ring.push_back(neighbor);
            }
        }
    }
    return rings;
}

bool GridUtils::CheckSame(const std::optional<std::vector<Vec2Int>>& cells,
                          const std::optional<std::vector<Vec2Int>>& otherCells) {
    if (!cells) return !otherCells;
    return std::all_of(cells->begin(), cells->end(),
                       [&otherCells](Vec2Int cell) { return otherCells && HoldsCell(*otherCells, cell); });
}

} // namespace Furrow

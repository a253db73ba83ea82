/*
 * Turns a direction into a one-cell step, and derives neighbours, opposite sides and shared edges
 * from it. Up is +y and Right is +x.
 */
#include "Core/ObjectPlacements/Grids/GridDirections.h"

#include <stdexcept>

namespace Furrow {

namespace {

Vec2Int StepOf(GridDirection direction, const char* parameter) {
    switch (direction) {
    case GridDirection::Up: return {0, 1};
    case GridDirection::Down: return {0, -1};
    case GridDirection::Left: return {-1, 0};
    case GridDirection::Right: return {1, 0};
    }
    throw std::out_of_range(parameter);
}

} // namespace

Vec2Int GridDirections::GetNeighborCell(Vec2Int cell, GridDirection direction) {
    // Unsigned, so that a cell from a damaged save wraps around.
    return glm::uvec2(cell) + glm::uvec2(StepOf(direction, "direction"));
}

bool GridDirections::CheckOpposite(GridDirection direction1, GridDirection direction2) {
    const Vec2Int first = StepOf(direction1, "direction1");
    return first == -StepOf(direction2, "direction2");
}

// Taking the smaller cell names an edge the same from both sides: Left of (2, 3) and Right of (1,
// 3) both give the vertical edge of (1, 3).
GridEdge GridNeighborhood::GetEdgeData(Vec2Int cell, GridDirection direction) {
    const Vec2Int neighbor = GridDirections::GetNeighborCell(cell, direction);
    return {glm::min(cell, neighbor), neighbor.x == cell.x ? EdgeType::Horizontal : EdgeType::Vertical};
}

} // namespace Furrow

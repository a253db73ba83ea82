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
    return cell + StepOf(direction, "direction");
}

bool GridDirections::CheckOpposite(GridDirection direction1, GridDirection direction2) {
    const Vec2Int first = StepOf(direction1, "direction1");
    return first == -StepOf(direction2, "direction2");
}

GridEdge GridNeighborhood::GetEdgeData(Vec2Int cell, GridDirection direction) {
    const Vec2Int step = StepOf(direction, "direction");
    return {glm::min(cell, cell + step), step.x == 0 ? EdgeType::Horizontal : EdgeType::Vertical};
}

} // namespace Furrow

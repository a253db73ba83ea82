#pragma once

#include <array>

#include "Core/ObjectPlacements/Grids/GridTypes.h"

namespace Furrow {

enum class GridDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// All of these throw for a value that is no direction.
namespace GridDirections {

inline constexpr std::array GridDirectionArray{GridDirection::Up, GridDirection::Down, GridDirection::Right,
                                               GridDirection::Left};

Vec2Int GetNeighborCell(Vec2Int cell, GridDirection direction);
bool CheckOpposite(GridDirection direction1, GridDirection direction2);

} // namespace GridDirections

namespace GridNeighborhood {

/// The edge on that side of the cell.
GridEdge GetEdgeData(Vec2Int cell, GridDirection direction);

} // namespace GridNeighborhood

} // namespace Furrow

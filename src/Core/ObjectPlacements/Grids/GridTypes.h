#pragma once

#include "Engine/Base/Math.h"

namespace Furrow {

/// Whether an object takes cells or the edge between two.
enum class PlaceType { Cell = 0, Edge = 1 };

/// The horizontal edge of (x, y) lies toward (x, y + 1), and its vertical edge toward (x + 1, y).
enum class EdgeType { Horizontal = 0, Vertical = 1 };

struct GridEdge {
    Vec2Int Cell;
    EdgeType Type = EdgeType::Horizontal;

    friend bool operator==(const GridEdge&, const GridEdge&) = default;
};

/// What a grid is for.
enum class GridZoneTag { None = 0, Garden = 1, Market = 2 };
/// The grids that an object may stand on, as flags.
enum class GridZoneTags { None = 0, Garden = 1, Market = 2, GardenAndMarket = 3 };

namespace GridTagExtensions {

constexpr GridZoneTags ToFlags(GridZoneTag tag) { return static_cast<GridZoneTags>(tag); }
/// A grid with no tag takes anything.
constexpr bool Contains(GridZoneTags flags, GridZoneTag tag) {
    return (static_cast<int>(ToFlags(tag)) & ~static_cast<int>(flags)) == 0;
}
constexpr bool DoesNotContain(GridZoneTags flags, GridZoneTag tag) { return !Contains(flags, tag); }

} // namespace GridTagExtensions

} // namespace Furrow

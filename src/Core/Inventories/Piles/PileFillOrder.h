#pragma once

#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow {

enum class PileFillOrder {
    ManhattanRings = 0,
    EuclideanRings = 1,
    Spiral = 2,
    RowsFromCenter = 3,
    ColumnsFromCenter = 4,
    RowsFromStart = 5,
};

/// Every cell of a layer of that size, once, in the order it is filled.
std::vector<Vec2Int> PileCellsInOrder(Vec2Int size, PileFillOrder order);

} // namespace Furrow

#include "Core/Inventories/Piles/PileFillOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Furrow {

namespace {

/// Where a row or a column comes when the middle one is first and its two sides take turns.
int CenterOutRank(int line, int lineCount) {
    const int step = line - lineCount / 2;
    return step < 0 ? -2 * step - 1 : 2 * step;
}

/// How many steps an anticlockwise square spiral, which starts to the right, takes to get that far from its start.
int SpiralRank(Vec2Int at) {
    const int ring = std::max(std::abs(at.x), std::abs(at.y));
    const int side = 2 * ring;
    const int last = (side + 1) * (side + 1) - 1;
    if (at.y == -ring) return last - (ring - at.x);
    if (at.x == -ring) return last - side - (at.y + ring);
    if (at.y == ring) return last - 2 * side - (at.x + ring);
    return last - 3 * side - (ring - at.y);
}

double FillRank(Vec2Int cell, Vec2Int size, PileFillOrder order) {
    const double dx = cell.x - (size.x - 1) / 2.0;
    const double dy = cell.y - (size.y - 1) / 2.0;
    switch (order) {
    case PileFillOrder::ManhattanRings: return std::abs(dx) + std::abs(dy);
    case PileFillOrder::EuclideanRings: return Math::Round(std::sqrt(dx * dx + dy * dy));
    case PileFillOrder::Spiral: return SpiralRank(cell - size / 2);
    case PileFillOrder::RowsFromCenter: return CenterOutRank(cell.y, size.y);
    case PileFillOrder::ColumnsFromCenter: return CenterOutRank(cell.x, size.x);
    case PileFillOrder::RowsFromStart: return cell.y;
    }
    return 0;
}

} // namespace

std::vector<Vec2Int> PileCellsInOrder(Vec2Int size, PileFillOrder order) {
    std::vector<Vec2Int> cells;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) cells.emplace_back(x, y);
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [&](Vec2Int a, Vec2Int b) { return FillRank(a, size, order) < FillRank(b, size, order); });
    return cells;
}

} // namespace Furrow

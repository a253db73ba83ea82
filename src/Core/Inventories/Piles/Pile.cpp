/*
 * Turns the running number of a piece into a slot of the heap, filling each layer before the one
 * above it. The cell order of each grid size is worked out on first use and then kept, so sizes
 * and fill order have to be set before the first lookup.
 */
#include "Core/Inventories/Piles/Pile.h"

#include <algorithm>

#include "Engine/Content/Fields.h"

namespace Furrow {

// A negative index counts as 0. With sizes 3x3 and 2x2, index 13 leaves 4 after the first layer; 4
// / 4 adds one repeat of the last size, so it lands in layer 2, cell 0.
Vec3 Pile::GetLocalPositionByIndex(int index) const {
    auto rest = static_cast<std::size_t>(std::max(index, 0));
    std::size_t sizeIndex = 0;
    while (sizeIndex + 1 < _gridSize.size() && rest >= CellsOf(sizeIndex).size()) rest -= CellsOf(sizeIndex++).size();

    const std::vector<Vec2Int>& cells = CellsOf(sizeIndex);
    std::size_t layer = sizeIndex + rest / cells.size();
    if (_maxLayers > 0) layer = std::min(layer, static_cast<std::size_t>(_maxLayers - 1));
    // Subtracting half of size - 1 centres the grid: a width of 3 gives -1, 0 and 1 offsets, a
    // width of 2 gives -0.5 and 0.5.
    const Vec2 flat = _offset * (Vec2(cells[rest % cells.size()]) - Vec2(_gridSize[sizeIndex] - 1) / 2.0f);
    return {flat.x, _height * static_cast<float>(layer), flat.y};
}

const std::vector<Vec2Int>& Pile::CellsOf(std::size_t sizeIndex) const {
    if (_cellsBySize.empty()) {
        for (const Vec2Int& size : _gridSize) _cellsBySize.push_back(PileCellsInOrder(size, _fillOrder));
    }
    return _cellsBySize.at(sizeIndex);
}

void Pile::Fields(FieldVisitor& field) {
    field("GridSize", _gridSize);
    field("Holder", _holder);
    field("Height", _height);
    field("MaxLayers", _maxLayers);
    field("Offset", _offset);
    field("FillOrder", _fillOrder);
    field("ObjectOrientation", _objectOrientation);
    field("GizmosLayers", _gizmosLayers);
    const auto hasCells = [](Vec2Int size) { return size.x > 0 && size.y > 0; };
    // The position lookup divides by the number of cells in a layer, so an empty layer cannot be
    // allowed.
    field.Require(!_gridSize.empty() && std::all_of(_gridSize.begin(), _gridSize.end(), hasCells),
                  "GridSize needs at least one layer, and every layer a cell");
}

} // namespace Furrow

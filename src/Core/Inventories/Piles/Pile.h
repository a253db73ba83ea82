#pragma once

#include <vector>

#include "Core/Inventories/Piles/PileFillOrder.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

/// The slots of a heap of item objects: layers of small grids, each centred on the holder.
class Pile final : public Component {
public:
    /// The pile's origin and the parent of its pieces; its own node unless another is set.
    Node& Holder() const { return _holder ? *_holder : SceneNode(); }
    /// The world rotation of every piece.
    Quat ObjectOrientation() const { return _objectOrientation; }

    Vec3 GetLocalPositionByIndex(int index) const;
    Vec3 GetPositionByIndex(int index) const { return Holder().TransformPoint(GetLocalPositionByIndex(index)); }

    void Fields(FieldVisitor& field) override;

private:
    const std::vector<Vec2Int>& CellsOf(std::size_t sizeIndex) const;

    /// From the bottom up. The last size repeats.
    std::vector<Vec2Int> _gridSize;
    Ref<Node> _holder;
    float _height = 0.1f;
    /// When above 0: pieces past so many layers lie inside the top one, so that a heap cannot grow through a roof.
    int _maxLayers = 0;
    Vec2 _offset{0.1f, 0.1f};
    PileFillOrder _fillOrder = PileFillOrder::ManhattanRings;
    Quat _objectOrientation;
    int _gizmosLayers = 1;
    mutable std::vector<std::vector<Vec2Int>> _cellsBySize;
};

} // namespace Furrow

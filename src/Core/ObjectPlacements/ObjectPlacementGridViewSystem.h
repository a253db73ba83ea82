#pragma once

#include <vector>

#include "Common/Pools/Pool.h"
#include "Core/ObjectPlacements/GridCellHighlight.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
struct Grid;

/// Lights the free cells under the hologram, and more faintly the two rings around it.
class ObjectPlacementGridViewSystem final : public Ecs::IRunSystem {
public:
    ObjectPlacementGridViewSystem(Ecs::World& world, AssetProvider& assets);

    void Run() override;

private:
    struct LitCell {
        Vec2Int Cell;
        float Alpha;
    };

    const std::vector<LitCell>& CellsAround(const ObjectPlacementMode& mode);
    void Highlight(const Grid& grid, const LitCell& lit);

    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    AssetProvider& _assets;
    Pool<Ref<GridCellHighlight>> _pool;
    std::vector<Ref<GridCellHighlight>> _highlights;
    std::size_t _usedCount = 0;
    /// Kept for as long as the footprint stays where it is.
    std::vector<LitCell> _cells;
    Vec2Int _cellsCorner;
    Vec2Int _cellsSize;
};

} // namespace Furrow

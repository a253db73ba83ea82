#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/ObjectPlacements/Grids/GridZone.h"

namespace Furrow {

/// Makes the place of an object that is being moved count as free.
class GridOccupancyFilter {
public:
    GridOccupancyFilter(std::string objectId, std::vector<Vec2Int> cells)
        : _excludedObjectId(std::move(objectId)), _excludedCells(std::move(cells)) {}
    GridOccupancyFilter(std::string objectId, int edgeHash)
        : _excludedObjectId(std::move(objectId)), _excludedEdges(edgeHash) {}

    bool ShouldIgnoreCell(Vec2Int cell) const;
    bool ShouldIgnoreEdge(int edgeHash) const { return _excludedEdges == edgeHash; }
    bool ShouldIgnoreObjectId(const std::string& id) const { return id == _excludedObjectId; }

private:
    std::string _excludedObjectId;
    std::vector<Vec2Int> _excludedCells;
    std::optional<int> _excludedEdges;
};

/// A placement grid and what stands on it. A footprint is given by its left bottom cell and its size.
struct Grid {
    Ref<GridZone> Zone;
    GridState* State = nullptr;
    std::optional<GridOccupancyFilter> OccupancyFilter;
    float CellSize = 0;

    int Width() const { return Zone->gridSize.x; }
    int Height() const { return Zone->gridSize.y; }
    GridZoneTag Tag() const { return Zone->Tag; }
    Node& Transform() const { return Zone->SceneNode(); }

    /// Of the footprint that is centred on the point.
    Vec2Int GetLeftBottomCell(Vec3 world, Vec2Int size) const;
    /// The footprint's middle.
    Vec3 GetObjectWorldPosition(Vec2Int leftBottomCell, Vec2Int size) const;
    /// Pulls a footprint that lies off the grid to just outside its border.
    Vec2Int SnapToGridEdge(Vec2Int leftBottomCell, Vec2Int size) const;

    /// Everything outside the bounds is a hole too.
    bool IsHole(Vec2Int cell) const { return !Zone->IsCellAllowed(cell); }
    bool IsCellOccupied(Vec2Int cell) const;
    bool IsCellAvailable(Vec2Int cell) const { return !IsCellOccupied(cell) && !IsHole(cell); }
    bool CanPlaceAt(Vec2Int leftBottomCell, Vec2Int size) const;
    bool IsEdgeOccupied(Vec2Int cell, EdgeType type, bool ignoreFilter = false) const;
    /// Free, beside a cell that is no hole, and not inside one object's footprint.
    bool IsEdgeAvailable(Vec2Int cell, EdgeType type, bool ignoreFilter = false) const;
};

/// On an object that has a place on a grid.
struct GridObject {
    GridObjectState* State = nullptr;
};

/// The grid that an object stands on.
struct GridReference {
    PackedEntity Entity;
};

} // namespace Furrow

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Save/EntityState.h"
#include "Common/Save/ItemCounts.h"
#include "Common/Save/SavedId.h"
#include "Engine/Base/Math.h"

/// What can be saved about one object. A new record or member also
/// needs its line in `Common/Save/SaveLayout.h`.
namespace Furrow {

struct SavePositionAndRotationState final : IEntitySaveState {
    Vec3 Position;
    Quat Rotation{0, 0, 0, 0};
};

/// Marks an object of the scene as destroyed.
struct DestroyState final : IEntitySaveState {};

struct PrefabState final : IEntitySaveState {
    SavedId PrefabId;
};

struct LifeTimeState final : IEntitySaveState {
    float TimeLeft = 0;
};

/// Where a placed object stands: on cells, or on the edge between two.
struct GridObjectState final : IEntitySaveState {
    SavedId GridId;
    std::optional<std::vector<Vec2Int>> Cells;
    std::optional<int> EdgeHash;
};

struct CellHash {
    std::size_t operator()(Vec2Int cell) const {
        const std::uint64_t both =
            std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
        // The map looks only at the low bits, so both halves have to reach them.
        return static_cast<std::size_t>(((both ^ both >> 29) * 0x9E3779B97F4A7C15u) >> 32);
    }
};

enum class EdgeType;

/// What stands on a grid. Its operations are with the grids, in `Core/ObjectPlacements/Grids/GridState.cpp`.
struct GridState final : IEntitySaveState {
    OrderedMap<Vec2Int, std::string, CellHash> CellToObjectIdMap;
    OrderedMap<std::string, std::vector<Vec2Int>> ObjectIdToCellsMap;
    OrderedMap<int, std::string> OccupiedEdges;

    /// The callers of these three have tested that the place is free.
    void AddGridObject(const std::string& objectId, const std::vector<Vec2Int>& cells);
    void OccupyEdge(const std::string& objectId, int edgeHash);
    void OccupyEdge(const std::string& objectId, Vec2Int cell, EdgeType type);
    /// These two do nothing for an object that holds no such place.
    void RemoveObject(const std::string& objectId);
    void ReleaseEdge(const std::string& objectId);

    /// The id of the object on the cell, or null.
    const std::string* ObjectOn(Vec2Int cell) const;
    bool CheckOccupied(Vec2Int cell) const { return ObjectOn(cell) != nullptr; }
    bool IsEdgeOccupied(Vec2Int cell, EdgeType type) const;
};

struct InventoryRealStackViewState final : IEntitySaveState {
    /// Item id and count.
    std::vector<std::pair<std::string, double>> Items;
};

struct WeedsHolderWeedState {
    SavedId WeedGuidId;
    int DummyIndex = 0;
};

struct WeedsHolderState final : IEntitySaveState {
    std::vector<WeedsHolderWeedState> WeedStates;
};

struct ProductStandState final : IEntitySaveState {
    SavedId ProductId;
    ItemCounts InputItemsByIds;
    ItemCounts OutputItemsByIds;
};

struct PlantState final : IEntitySaveState {
    SavedId ConfigId;
};

struct MiningObjectState final : IEntitySaveState {
    std::optional<float> LastHealth;
};

struct GrowingState final : IEntitySaveState {
    float CurrentGrowingTime = 0;
    bool Finished = false;
};

struct GrowthCyclesState final : IEntitySaveState {
    int CompletedGrowthCycles = 0;
    bool WasCycleFinished = false;
};

/// Marks an object as the product of a bed.
struct GardenBedProductState final : IEntitySaveState {};

struct GardenBedState final : IEntitySaveState {
    /// The GUID of what grows in the bed.
    SavedId ProductId;
};

struct DemolitionState final : IEntitySaveState {};

struct HealthState final : IEntitySaveState {
    float Current = 0;
    bool IsDied = false;
};

} // namespace Furrow

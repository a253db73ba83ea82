#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Core/ObjectPlacements/Grids/GridTypes.h"

namespace Furrow {

// NOLINTBEGIN(readability-identifier-naming)

/// How an authoring tool would paint a grid. The game does not read it.
struct GridZoneDisplaySettings {
    bool overlayAlwaysOnTop = true;
    bool drawWhenUnselected = false;
    Color occupiedCellFill{0.5f, 0.8f, 0.5f, 0.5f};
    Color allowedCellFill{0.2f, 0.8f, 1, 0.15f};
    Color holeCellFill{1, 0.2f, 0.2f, 0.23f};
    Color outlineColor{0, 0, 0, 0.35f};
    float outlineWidth = 2;
    float surfaceOffset = 0.002f;

    void Fields(FieldVisitor& field);
};

/// The shape of a placement grid, which lies in its node's XZ plane: a cell's x runs along X and its y along Z.
class GridZone final : public AEcsComponent {
public:
    GridZoneTag Tag = GridZoneTag::None;
    Vec2Int gridSize{8, 8};
    bool centered = true;
    /// The corner of cell (0, 0), when the grid is not centred.
    Vec2 localOrigin;
    std::vector<Vec2Int> holes;
    GridZoneDisplaySettings Display;

    /// That of the `Guid` on its node.
    std::string Id() const;

    Vec2 GetGridOriginLocal(float cellSize) const;
    Vec2Int LocalToCellIndex(Vec3 local, float cellSize) const;
    Vec3 GetCellLocalCenter(Vec2Int cell, float cellSize) const;
    Vec3 GetCellWorldCenter(Vec2Int cell, float cellSize) const;
    /// Nothing outside the bounds; a hole is a cell like any other.
    std::optional<Vec2Int> TryWorldToCell(Vec3 world, float cellSize) const;

    bool IsInsideBounds(Vec2Int cell) const;
    bool IsListedHole(Vec2Int cell) const;
    bool IsCellAllowed(Vec2Int cell) const { return IsInsideBounds(cell) && !IsListedHole(cell); }

    /// At the point's own height.
    Vec3 GetNearestPointOnGrid(Vec3 world, float cellSize) const;
    float GetDistanceToGrid(Vec3 world, float cellSize) const;
    bool IsPointNearGrid(Vec3 world, float cellSize, float maxDistance) const;

    /// False outside the bounds.
    bool ToggleHole(Vec2Int cell);
    void ClearHoles() { holes.clear(); }

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;
};

// NOLINTEND(readability-identifier-naming)

} // namespace Furrow

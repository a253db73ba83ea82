/*
 * Converts between world points and cell indices for one rectangular grid, and edits its list of
 * holes. A world point goes through the node's inverse transform, loses the grid's origin and is
 * divided by the cell size; the way back takes the same steps in reverse. The cell size is not
 * stored here, so results agree only between calls that pass the same one.
 */
#include "Core/ObjectPlacements/Grids/GridZone.h"

#include <algorithm>

#include "Common/Guid/Guid.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void GridZoneDisplaySettings::Fields(FieldVisitor& field) {
    field("OverlayAlwaysOnTop", overlayAlwaysOnTop);
    field("DrawWhenUnselected", drawWhenUnselected);
    field("OccupiedCellFill", occupiedCellFill);
    field("AllowedCellFill", allowedCellFill);
    field("HoleCellFill", holeCellFill);
    field("OutlineColor", outlineColor);
    field("OutlineWidth", outlineWidth);
    field("SurfaceOffset", surfaceOffset);
}

// A node without a Guid gives an empty id and no error.
std::string GridZone::Id() const {
    const auto* guid = SceneNode().GetComponent<Guid>();
    return guid ? guid->Id() : "";
}

// A centred grid of 8 by 8 cells of 0.5 starts at (-2, -2), so the node sits in its middle. The
// other origin is in local units and does not scale with the cell size.
Vec2 GridZone::GetGridOriginLocal(float cellSize) const {
    return centered ? Vec2(gridSize) * cellSize / -2.0f : localOrigin;
}

// Rounding down, not towards zero, keeps points before the origin out of cell 0: -0.2 cells
// becomes -1, which IsInsideBounds turns down.
Vec2Int GridZone::LocalToCellIndex(Vec3 local, float cellSize) const {
    const Vec2 cells = (Vec2(local.x, local.z) - GetGridOriginLocal(cellSize)) / cellSize;
    return {Math::FloorToInt(cells.x), Math::FloorToInt(cells.y)};
}

Vec3 GridZone::GetCellLocalCenter(Vec2Int cell, float cellSize) const {
    const Vec2 center = (Vec2(cell) + 0.5f) * cellSize + GetGridOriginLocal(cellSize);
    return {center.x, 0, center.y};
}

Vec3 GridZone::GetCellWorldCenter(Vec2Int cell, float cellSize) const {
    return SceneNode().TransformPoint(GetCellLocalCenter(cell, cellSize));
}

std::optional<Vec2Int> GridZone::TryWorldToCell(Vec3 world, float cellSize) const {
    const Vec2Int cell = LocalToCellIndex(SceneNode().InverseTransformPoint(world), cellSize);
    return IsInsideBounds(cell) ? std::optional(cell) : std::nullopt;
}

bool GridZone::IsInsideBounds(Vec2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < gridSize.x && cell.y < gridSize.y;
}

bool GridZone::IsListedHole(Vec2Int cell) const { return std::find(holes.begin(), holes.end(), cell) != holes.end(); }

// A point above or below the grid keeps its place, so its distance is 0 whatever its height. A
// point clamped to the far border gets an index equal to gridSize, which is already out of bounds.
Vec3 GridZone::GetNearestPointOnGrid(Vec3 world, float cellSize) const {
    const Vec3 local = SceneNode().InverseTransformPoint(world);
    const Vec2 origin = GetGridOriginLocal(cellSize);
    const Vec2 nearest = glm::clamp(Vec2(local.x, local.z), origin, origin + Vec2(gridSize) * cellSize);
    return SceneNode().TransformPoint({nearest.x, local.y, nearest.y});
}

float GridZone::GetDistanceToGrid(Vec3 world, float cellSize) const {
    return glm::distance(world, GetNearestPointOnGrid(world, cellSize));
}

bool GridZone::IsPointNearGrid(Vec3 world, float cellSize, float maxDistance) const {
    return GetDistanceToGrid(world, cellSize) <= maxDistance;
}

bool GridZone::ToggleHole(Vec2Int cell) {
    if (!IsInsideBounds(cell)) return false;
    // Erasing drops every copy of the cell, so one toggle reopens it even if the loaded list names
    // it twice.
    if (std::erase(holes, cell) == 0) holes.push_back(cell);
    return true;
}

// Grid gets a pointer to this component, so hole changes show through it.
void GridZone::InitEcs(Ecs::World& world, Ecs::Entity entity) { world.Add<Grid>(entity).Zone = this; }

void GridZone::Fields(FieldVisitor& field) {
    field("Tag", Tag);
    field("GridSize", gridSize);
    field("Centered", centered);
    field("LocalOrigin", localOrigin);
    field("Holes", holes);
    field("Display", Display);
    // An edge's hash has room for so many rows, with one to spare for the border.
    field.Require(gridSize.x > 0 && gridSize.y > 0 && gridSize.y < 1000,
                  "GridSize must be above 0, and under 1000 deep");
}

} // namespace Furrow

/*
 * Turns the player's aim into a place for the object, pass by pass, through fields of the shared
 * ObjectPlacementMode. Rotation requests are applied first, then the aim point and nearest grid
 * are found, then the cells or edge and CanPlace, and last the world position. Later steps read
 * what earlier ones wrote, so the order matters.
 */
#include "Core/ObjectPlacements/PlacementAimSystems.h"

#include <limits>

#include "Common/Ecs/EcsFactory.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/ObjectPlacements/ProxyPlaceableObjectService.h"

namespace Furrow {
namespace {

void RotatePlacement(ObjectPlacementMode& mode, RotateDirectionType direction) {
    // On an edge the direction is ignored: any request flips the side, and SnapToEdge works out
    // the rotation from it.
    if (mode.PlaceType == PlaceType::Edge) {
        const bool facesAway = mode.FacingDirection == FacingDirection::AwayFromCell;
        mode.FacingDirection = facesAway ? FacingDirection::TowardCell : FacingDirection::AwayFromCell;
        return;
    }
    if (direction != RotateDirectionType::Left && direction != RotateDirectionType::Right) {
        throw std::out_of_range("An object can only be turned left or right");
    }
    const Quat turn = Math::AngleAxis(direction == RotateDirectionType::Right ? 90 : -90, Axis::Up);
    mode.ObjectRotation *= turn;
    // Snapping starts from this rotation, so the turn must reach it and not just ObjectRotation.
    mode.SnappedObjectRotation *= turn;
}

void SnapToCells(ObjectPlacementMode& mode, const Grid& grid) {
    const auto snapped =
        GridUtils::GetSnappedRotationAndSize(mode.SnappedObjectRotation, mode.ObjectSize, grid.Transform());
    mode.SnappedObjectRotation = snapped.Rotation;
    mode.ObjectRotatedSize = snapped.Size;
    const Vec2Int corner = grid.GetLeftBottomCell(mode.HitPoint, snapped.Size);
    mode.LeftBottomCell = mode.ObjectOnGrid ? corner : grid.SnapToGridEdge(corner, snapped.Size);
    // The test uses the corner before it is pulled to the grid's edge, so CanPlace speaks for the
    // aimed cells, not for the shifted ones.
    mode.CanPlace = grid.CanPlaceAt(corner, snapped.Size);
}

void SnapToEdge(ObjectPlacementMode& mode, const Grid& grid) {
    const GridEdge edge = GridUtils::GetExactEdgeFromHit(mode.HitPoint, *grid.Zone, grid.CellSize);
    mode.EdgeCell = edge.Cell;
    mode.EdgeType = edge.Type;
    mode.CanPlace = grid.IsEdgeAvailable(edge.Cell, edge.Type);
    const Vec3 across = edge.Type == EdgeType::Vertical ? Axis::Right : Axis::Forward;
    const Vec3 facing = mode.FacingDirection == FacingDirection::TowardCell ? -across : across;
    mode.SnappedObjectRotation = Math::LookRotation(facing, grid.Transform().Up());
}

} // namespace

void ObjectPlacementControlSystem::Run() {
    for (auto [requestEntity, request] : _requests) {
        // Deleted first, so that a bad request fails once and not in every pass.
        const RotateDirectionType direction = request.Type;
        _requests.World().Delete(requestEntity);
        for (auto [entity, mode] : _modes) RotatePlacement(mode, direction);
    }
}

void GridDetectionSystem::Run() {
    for (auto [entity, mode] : _modes) {
        const Node* player = EcsFactory::NodeOf(_character.Entity());
        if (!player) return;
        mode.HitPoint = _aim.GetMovePlaceableObjectPointPosition(player->Position());
        ChooseGrid(mode);
    }
}

void GridDetectionSystem::ChooseGrid(ObjectPlacementMode& mode) const {
    // Cleared first, so that with no matching grid the one from the last pass does not linger.
    mode.ObjectOnGrid = false;
    mode.GridId.clear();
    mode.GridEntity = {};
    float nearest = std::numeric_limits<float>::infinity();
    for (auto [entity, grid, guid] : _grids) {
        if (GridTagExtensions::DoesNotContain(mode.ZoneTags, grid.Tag())) continue;
        const float distance = grid.Zone->GetDistanceToGrid(mode.HitPoint, grid.CellSize);
        // Ties keep the earlier grid: for distances 4, 2 and 2 the second wins. The negated form
        // also rejects NaN.
        if (!(distance < nearest)) continue;
        nearest = distance;
        mode.GridId = guid.Id;
        mode.GridEntity = _grids.World().Pack(entity);
        mode.ObjectOnGrid = grid.Zone->TryWorldToCell(mode.HitPoint, grid.CellSize).has_value();
    }
}

void GridSnappingSystem::Run() {
    for (auto [entity, mode] : _modes) {
        // Stays false without a grid, or for an edge object aimed off the grid.
        mode.CanPlace = false;
        const Grid* grid = mode.GridEntity.Find<Grid>();
        if (!grid) continue;
        // Cell objects are snapped even off the grid, which keeps their rotation and size in line
        // with the nearest one.
        if (mode.PlaceType == PlaceType::Cell) {
            SnapToCells(mode, *grid);
        } else if (mode.ObjectOnGrid) {
            SnapToEdge(mode, *grid);
        }
    }
}

void ObjectPlacementUpdatePositionSystem::Run() {
    for (auto [entity, mode] : _modes) {
        const Grid* grid = mode.GridEntity.Find<Grid>();
        if (!grid || !mode.ObjectOnGrid) {
            // Off the grid the object takes the aim point itself, whatever snapping found.
            mode.SnappedObjectPosition = mode.HitPoint;
        } else if (mode.PlaceType == PlaceType::Edge) {
            mode.SnappedObjectPosition =
                GridUtils::GetEdgePosition(mode.EdgeCell, mode.EdgeType, *grid->Zone, grid->CellSize);
        } else {
            mode.SnappedObjectPosition = grid->GetObjectWorldPosition(mode.LeftBottomCell, mode.ObjectRotatedSize);
        }
    }
}

} // namespace Furrow

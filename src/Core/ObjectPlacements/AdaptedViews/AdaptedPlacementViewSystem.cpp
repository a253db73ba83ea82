/*
 * Keeps the joined views in step with what stands on the grids. `Run` notes whether anything may
 * have changed and, at most once per period, refreshes the placed views and then the holograms.
 * For a view, the outer sides of its footprint are walked, `NeighborConfig` tells what lies
 * beyond, and the sides that connect decide its look. The object being placed is described to its
 * neighbours separately, by an `ObjectPlacementInfluence`.
 */
#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementViewSystem.h"

#include <utility>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/ListHelper.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

constexpr float AdaptedViewPeriod = 0.05f;

const IBuildingShopItemConfig* ShopItemOf(PackedEntity object) {
    const auto* offer = object.Find<BuildingShopOfferObject>();
    return offer ? offer->Config : nullptr;
}

} // namespace

void AdaptedPlacementViewSystem::Run() {
    const Census census{_views.Count(), _placed.Count(), _hidden.Count()};
    // The exchange stands first so that the stored census is renewed on each run, even during a
    // placement.
    if (std::exchange(_census, census) != census || !_modes.IsEmpty()) _isStale = true;
    _delay -= Time::DeltaTime();
    if (_delay > 0) return;
    _delay = AdaptedViewPeriod;
    // The end of a placement changes the views once more.
    if (std::exchange(_isStale, !_modes.IsEmpty())) Refresh();
}

void AdaptedPlacementViewSystem::Refresh() {
    const ObjectPlacementInfluence influence = FindInfluence();
    for (auto [entity, view, object, reference, body] : _views) {
        const Grid* grid = reference.Entity.Find<Grid>();
        if (grid && object.State->Cells) UpdateView(view, *object.State->Cells, *body.Transform, *grid, influence);
    }
    for (auto [entity, mode] : _modes) {
        const auto* view = mode.HologramEntity.Find<AdaptedPlacementView>();
        if (!view) continue;
        if (mode.CanPlace) {
            // The hologram is itself the source of the influence, so it gets an empty one and
            // looks only at what the grid holds.
            UpdateView(*view, mode.Cells(), *EcsFactory::NodeOf(mode.HologramEntity), mode.GridEntity.Get<Grid>(), {});
        } else {
            view->UpdateVisibilityNeighborhoodViews({});
        }
    }
}

// Only the first mode that can place counts. An edge placement leaves `Cells` empty, so it can cut
// a connection but not offer one.
ObjectPlacementInfluence AdaptedPlacementViewSystem::FindInfluence() const {
    ObjectPlacementInfluence influence;
    for (auto [entity, mode] : _modes) {
        if (!mode.CanPlace) continue;
        if (mode.PlaceType == PlaceType::Edge) {
            influence.EdgeHash = mode.EdgeHash();
        } else {
            influence.Cells = mode.Cells();
        }
        influence.GridEntity = mode.GridEntity;
        influence.Config =
            mode.BuildingShopItemInfo ? mode.BuildingShopItemInfo->Config : ShopItemOf(mode.PlaceableObjectEntity);
        break;
    }
    return influence;
}

void AdaptedPlacementViewSystem::UpdateView(const AdaptedPlacementView& view, const std::vector<Vec2Int>& cells,
                                            const Node& object, const Grid& grid,
                                            const ObjectPlacementInfluence& influence) {
    _directions.clear();
    for (const Vec2Int& cell : cells) {
        for (const GridDirection direction : GridDirections::GridDirectionArray) {
            // One connecting cell is enough for a side, and a side listed twice would raise the
            // count that chooses the view.
            if (Helper::Contains(_directions, direction)) continue;
            // Sides between the object's own cells are skipped: for cells (2, 3) and (3, 3), the
            // right of the first and the left of the second.
            if (Helper::Contains(cells, GridDirections::GetNeighborCell(cell, direction))) continue;
            const IBuildingShopItemConfig* neighbor = NeighborConfig(cell, direction, grid, influence);
            if (neighbor && view.CheckCanConnectionNeighbors(neighbor)) _directions.push_back(direction);
        }
    }
    view.UpdateVisibilityNeighborhoodViews(_directions);
    view.UpdateRotation(_directions, object.Rotation(), grid.Transform().Rotation());
}

const IBuildingShopItemConfig*
AdaptedPlacementViewSystem::NeighborConfig(Vec2Int cell, GridDirection direction, const Grid& grid,
                                           const ObjectPlacementInfluence& influence) const {
    const GridEdge edge = GridNeighborhood::GetEdgeData(cell, direction);
    if (!grid.IsEdgeAvailable(edge.Cell, edge.Type)) return nullptr;
    const Vec2Int next = GridDirections::GetNeighborCell(cell, direction);
    // The planned placement is asked before the grid's occupancy: its edge cuts the connection,
    // and its cells answer with the item being placed.
    if (influence.GridEntity.Find<Grid>() == &grid) {
        if (influence.EdgeHash == GridUtils::EncodeEdge(edge.Cell, edge.Type)) return nullptr;
        if (Helper::Contains(influence.Cells, next)) return influence.Config;
    }
    // `IsCellOccupied` applies the occupancy filter, which `ObjectOn` does not, so the old cells
    // of an object being moved count as empty.
    if (!grid.IsCellOccupied(next)) return nullptr;
    const PackedEntity neighbor = _registry.Find(*grid.State->ObjectOn(next));
    const Node* node = EcsFactory::NodeOf(neighbor);
    // A neighbour whose node is missing or inactive does not connect.
    return node && node->ActiveSelf() ? ShopItemOf(neighbor) : nullptr;
}

} // namespace Furrow

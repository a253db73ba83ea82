/*
 * Works out a holder's chance from the cells that border its footprint, and rolls that chance
 * against a random number for each holder with room left. A roll that succeeds goes to the
 * factory, which grows the weed. Neighbours are found through the grid's saved object ids and the
 * entity registry.
 */
#include "Core/Harvests/Weeds/WeedSpreadingUtilsService.h"

#include <algorithm>
#include <cmath>

#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/ObjectPlacements/Grids/GridDirections.h"
#include "Engine/Base/Random.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

WeedSpreadingUtilsService::WeedSpreadingUtilsService(Ecs::World& world, AssetProvider& assets,
                                                     EntityRegistryService& registry, WeedsFactory& weeds)
    : _holders(world), _settings(assets.Settings().HarvestSettings->WeedSpreadingSettings), _registry(registry),
      _weeds(weeds) {}

float WeedSpreadingUtilsService::GetProbability(const GridObjectState& footprint,
                                                const GridReference& reference) const {
    // The default is a floor: sides can only raise it, because the loop keeps the maximum. Sides
    // worth 0, 0.2 and 0.5 over a default of 0.05 give 0.5.
    float probability = _settings.DefaultProbability;
    if (!footprint.Cells) return probability;
    const auto& cells = *footprint.Cells;
    const auto& grid = reference.Entity.Get<Grid>();
    for (const Vec2Int& cell : cells) {
        // Only a damaged save has such a cell.
        if (!grid.Zone->IsInsideBounds(cell)) continue;
        for (const GridDirection direction : GridDirections::GridDirectionArray) {
            const Vec2Int neighbor = GridDirections::GetNeighborCell(cell, direction);
            const GridEdge edge = GridNeighborhood::GetEdgeData(cell, direction);
            const bool isOwn = std::find(cells.begin(), cells.end(), neighbor) != cells.end();
            // Sides between two cells of the same footprint are skipped. For cells (0,0) and
            // (1,0), the shared side is left out from both, and the other six are looked at if
            // their edge is available.
            if (isOwn || !grid.IsEdgeAvailable(edge.Cell, edge.Type, true)) continue;
            probability = std::max(probability, ProbabilityFrom(neighbor, grid));
        }
    }
    return probability;
}

float WeedSpreadingUtilsService::ProbabilityFrom(Vec2Int neighbor, const Grid& grid) const {
    const std::string* objectId = grid.State->ObjectOn(neighbor);
    const PackedEntity object = objectId ? _registry.Find(*objectId) : PackedEntity();
    // An id that the registry cannot resolve counts as an empty cell too. A listed hole gives 0,
    // so it adds nothing to the default.
    if (!object.IsValid()) return grid.Zone->IsListedHole(neighbor) ? 0 : _settings.NearEmptyCellProbability;
    const auto* holder = object.Find<WeedsHolder>();
    // This check comes before the one for a full holder, so a neighbour without weeds gives 0 even
    // if its maximum is 0.
    if (!holder || holder->WeedEntities.empty()) return 0;
    return holder->IsFull() ? _settings.NearMaxWeedsProbability : _settings.NearAnyWeedsProbability;
}

bool WeedSpreadingUtilsService::Roll(int checks) {
    bool spread = false;
    for (auto [entity, holder, object, reference] : _holders) {
        if (holder.IsFull()) continue;
        // The chance that at least one of the checks succeeds. At 0.5, one check gives 0.5 and two
        // give 1 - 0.25 = 0.75, but still for a single weed.
        const double chance = 1 - std::pow(1.0 - GetProbability(*object.State, reference), checks);
        // The new weed is linked at once, so holders that come later in this same loop already see
        // it beside them.
        if (GameRandom().Value() <= chance) spread |= _weeds.GrowOn(_holders.World().Pack(entity));
    }
    return spread;
}

} // namespace Furrow

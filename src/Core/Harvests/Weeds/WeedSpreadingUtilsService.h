#pragma once

#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

class AssetProvider;
class EntityRegistryService;
class WeedsFactory;
struct WeedSpreadingSettings;

/// The weed holders that stand on a grid, which are the ones that weeds spread to.
using PlacedWeedsHolders = Ecs::Filter<Inc<WeedsHolder, GridObject, GridReference>>;

/// The rule by which weeds spread, in play and in the time away.
class WeedSpreadingUtilsService {
public:
    WeedSpreadingUtilsService(Ecs::World& world, AssetProvider& assets, EntityRegistryService& registry,
                              WeedsFactory& weeds);

    /// A holder's chance of a new weed at one check: the highest that any of its sides gives it.
    float GetProbability(const GridObjectState& footprint, const GridReference& reference) const;
    /// Gives each holder that is not full one roll, which stands for so many checks. True when a weed came up.
    bool Roll(int checks);

private:
    float ProbabilityFrom(Vec2Int neighbor, const Grid& grid) const;

    PlacedWeedsHolders _holders;
    const WeedSpreadingSettings& _settings;
    EntityRegistryService& _registry;
    WeedsFactory& _weeds;
};

} // namespace Furrow

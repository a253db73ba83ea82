/*
 * Fixes the order in which the features bring entities back, for a single entity and for the whole
 * game. CoreInitializer sets up one entity from its saved state, CoreEntityLoader runs one loader
 * per feature, and EntityLoadService brings in the map's content before the saved entities. Each
 * step is resolved from the container when its turn comes. The initializers and the loaders name
 * their features in the same order, so a feature added to one list belongs at the same place in
 * the other.
 */
#include "Core/Entities/CoreInitializer.h"

#include "Core/AI/AILoaders.h"
#include "Core/Common/LifeTimeStateHolder.h"
#include "Core/Damages/HealthLoader.h"
#include "Core/Demolitions/Demolition.h"
#include "Core/Entities/EntityLoadService.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/GardenBeds/GardenBedLoaders.h"
#include "Core/Harvests/GardenBeds/LoadMapGardenBedsService.h"
#include "Core/Harvests/GrowingObjects/GrowingLoaders.h"
#include "Core/Harvests/MiningObjects/MiningObjectLoader.h"
#include "Core/Harvests/Plants/PlantLoader.h"
#include "Core/Harvests/ProductStands/ProductStandLoader.h"
#include "Core/Harvests/Weeds/LoadMapWeedHolderService.h"
#include "Core/Harvests/Weeds/WeedsHolderLoader.h"
#include "Core/ObjectPlacements/Grids/GridLoaders.h"
#include "Core/ObjectPlacements/LoadMapGridObjectsService.h"
#include "Engine/Di/Container.h"

namespace Furrow {

// Looks up the saved state anew for each initializer and passes it on with the entity. The body
// stands in this source file, so other files cannot instantiate it.
template <class Initializer>
void CoreInitializer::Run(PackedEntity entity) {
    _container.Resolve<Initializer>().TryInitialize(entity, SavedStateOf(entity));
}

template <class Loader>
void CoreEntityLoader::Run() {
    _container.Resolve<Loader>().Load();
}

void CoreInitializer::Initialize(PackedEntity entity) {
    Run<ObjectPlacementInitializer>(entity);
    // This step and the next take the entity alone, without saved state, so they cannot go through
    // Run.
    _container.Resolve<LifeTimeStateHolderInitializer>().TryInitialize(entity);
    _container.Resolve<AIInitializer>().Initialize(entity);
    Run<GardenBedProductInitializer>(entity);
    Run<GardenBedInitializer>(entity);
    Run<PlantInitializer>(entity);
    Run<HealthInitializer>(entity);
    Run<MiningObjectInitializer>(entity);
    Run<GrowingInitializer>(entity);
    Run<GrowthCyclesInitializer>(entity);
    Run<ProductStandInitializer>(entity);
    Run<WeedsHolderInitializer>(entity);
    Run<GridObjectInitializer>(entity);
    Run<GridInitializer>(entity);
    Run<DemolitionInitializer>(entity);
}

void EntityLoadService::Load() {
    _container.Resolve<MapObjectsLoadService>().Load();
    _container.Resolve<LoadMapGridObjectsService>().Load();
    _container.Resolve<LoadMapGardenBedsService>().Load();
    _container.Resolve<LoadMapWeedHolderService>().Load();
    // Saved entities come last, when the four map services have already run.
    _container.Resolve<LoadSaveEntitiesService>().Load();
}

void CoreEntityLoader::Load() {
    Run<ObjectPlacementLoader>();
    Run<LifeTimeStateHolderLoader>();
    Run<AILoader>();
    Run<GardenBedProductLoader>();
    Run<GardenBedLoader>();
    Run<PlantLoader>();
    Run<HealthLoader>();
    Run<MiningObjectLoader>();
    Run<GrowingLoader>();
    Run<GrowthCyclesLoader>();
    Run<ProductStandLoader>();
    Run<WeedsHolderLoader>();
    Run<GridObjectLoader>();
    Run<GridLoader>();
    Run<DemolitionLoader>();
}

} // namespace Furrow

/*
 * Registers the harvest feature's types, settings in the first call and components in the second.
 * A new kind of crop with its own config and component needs an entry in both.
 */
#include "Infrastructure/Installers/Types/HarvestTypes.h"

#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterHarvestTypes(TypeRegistry& types) {
    types.Add<HarvestSettings, BushConfig, PlantConfig>();
    types.Add<BushComponent, GardenBedComponent, PlantComponent, WeedComponent>();
}

} // namespace Furrow

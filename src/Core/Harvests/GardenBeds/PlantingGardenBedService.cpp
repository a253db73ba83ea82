/*
 * Leaves the choice of seed to ItemChoice, set up for plants.
 */
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"

#include "Core/Harvests/Plants/PlantConfig.h"

namespace Furrow {

// The member pointers name the plant fields to use: one to match the bed's type, one to compare
// prices.
PlantingGardenBedService::PlantingGardenBedService(AssetProvider& assets, CharacterGameInventoryService& inventory)
    : _seeds(assets, inventory, &PlantConfig::GardenBedType, &PlantConfig::SeedPrice) {}

const PlantConfig* PlantingGardenBedService::GetPlantConfig(GardenBedType type) { return _seeds.For(type); }

} // namespace Furrow

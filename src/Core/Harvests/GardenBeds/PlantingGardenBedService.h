#pragma once

#include "Core/Harvests/GardenBeds/GardenBedType.h"
#include "Core/Harvests/ItemChoice.h"

namespace Furrow {

class PlantConfig;

/// Decides which seed goes into a bed.
class PlantingGardenBedService {
public:
    PlantingGardenBedService(AssetProvider& assets, CharacterGameInventoryService& inventory);

    /// The one picked in the bag while the player has some, else the dearest that the player has; or null.
    const PlantConfig* GetPlantConfig(GardenBedType type);
    void SelectPlant(const PlantConfig& plant, GardenBedType type) { _seeds.Pick(plant, type); }

private:
    ItemChoice<PlantConfig, GardenBedType> _seeds;
};

} // namespace Furrow

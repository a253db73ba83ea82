#pragma once

#include <map>
#include <vector>

#include "Core/Harvests/GardenBeds/GardenBedType.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class PlantConfig;

/// Decides which seed goes into a bed.
class PlantingGardenBedService {
public:
    PlantingGardenBedService(AssetProvider& assets, CharacterGameInventoryService& inventory);

    /// The one picked in the bag while the player has some, else the dearest that the player has; or null.
    const PlantConfig* GetPlantConfig(GardenBedType type);
    void SelectPlant(const PlantConfig& plant, GardenBedType type) { _selectedPlantsByTypes[type] = &plant; }

private:
    bool IsOwned(const PlantConfig& plant) const;

    CharacterGameInventoryService& _inventory;
    std::vector<const PlantConfig*> _dearestFirst;
    std::map<GardenBedType, const PlantConfig*> _selectedPlantsByTypes;
};

} // namespace Furrow

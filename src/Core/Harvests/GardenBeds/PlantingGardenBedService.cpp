#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"

#include <algorithm>

#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PlantingGardenBedService::PlantingGardenBedService(AssetProvider& assets, CharacterGameInventoryService& inventory)
    : _inventory(inventory) {
    for (const auto& [id, config] : assets.ItemConfigs()) {
        if (const auto* plant = dynamic_cast<const PlantConfig*>(config)) _dearestFirst.push_back(plant);
    }
    std::stable_sort(_dearestFirst.begin(), _dearestFirst.end(),
                     [](const PlantConfig* first, const PlantConfig* second) {
                         return first->SeedPrice.FirstCount() > second->SeedPrice.FirstCount();
                     });
}

const PlantConfig* PlantingGardenBedService::GetPlantConfig(GardenBedType type) {
    if (const auto selected = _selectedPlantsByTypes.find(type); selected != _selectedPlantsByTypes.end()) {
        if (IsOwned(*selected->second)) return selected->second;
        _selectedPlantsByTypes.erase(selected);
    }
    for (const PlantConfig* plant : _dearestFirst) {
        if (plant->GardenBedType == type && IsOwned(*plant)) return plant;
    }
    return nullptr;
}

bool PlantingGardenBedService::IsOwned(const PlantConfig& plant) const {
    return _inventory.GetItemCount(plant.Id()) > 0;
}

} // namespace Furrow

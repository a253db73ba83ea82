/*
 * Makes plant entities, or just their saved states, from a plant config, and stands a plant on a
 * garden bed. Both creation paths look the prefab up through PrefabOf and record the config's id
 * in PlantState. Connecting is a separate step on two existing entities, so a new plant has no bed
 * until ConnectPlantWithGardenBed runs.
 */
#include "Core/Harvests/Plants/PlantFactory.h"

#include "Core/Entities/EntityStateHolder.h"
#include "Core/Entities/MountEntity.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PackedEntity PlantFactory::Create(const PlantConfig& config, Vec3 position, Quat rotation, const std::string& guid,
                                  const CoreFactory::InitState& initState) {
    // Captures config and initState by reference, so it may be called only while Create is still
    // running.
    const auto fillStates = [&](EntityState& state, PackedEntity plant) {
        if (initState) initState(state, plant);
        // Written after the caller's initState, so this id stands even if that callback set
        // another one.
        state.GetOrCreateState<PlantState>().ConfigId = config.Id();
    };
    return _factory.CreateAndInit(PrefabOf(config), position, rotation, guid, fillStates);
}

EntityState& PlantFactory::CreateForSave(const PlantConfig& config, Vec3 position, Quat rotation,
                                         const std::string& guid) {
    EntityState& state = _factory.CreateForSave(PrefabOf(config), position, rotation, guid);
    state.GetOrCreateState<PlantState>().ConfigId = config.Id();
    return state;
}

void PlantFactory::ConnectPlantWithGardenBed(PackedEntity plant, PackedEntity bed) {
    // The bed needs a GardenBed with a PlantDummy, which is dereferenced unchecked. GetOrCreate
    // below reuses links that exist already, so connecting again overwrites them.
    MountEntity(plant, bed, *bed.Get<GardenBed>().PlantDummy);
    plant.GetOrCreate<GardenBedProduct>();
    plant.Get<EntityStateHolder>().EntityState->GetOrCreateState<GardenBedProductState>();
    plant.GetOrCreate<GardenBedReference>().Entity = bed;
    bed.GetOrCreate<GardenBedProductReference>().Entity = plant;
}

const PrefabData& PlantFactory::PrefabOf(const PlantConfig& config) const {
    return _assets.Settings().PrefabsConfig->RequirePrefabData(config.PlantPrefabType);
}

} // namespace Furrow

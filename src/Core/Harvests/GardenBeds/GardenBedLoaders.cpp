/*
 * Restores the links between beds and plants after their entities exist. One initializer tags
 * plants from their saved state; the other binds a bed's state, reconnects the plant named there
 * and sets up the seed bag. Plants must be in the registry before their beds are initialized, or
 * the saved ids are dropped.
 */
#include "Core/Harvests/GardenBeds/GardenBedLoaders.h"

#include "Core/Entities/BindState.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Inventories/Bag/InventoryBagOpener.h"
#include "Engine/Base/Log.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void GardenBedProductInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    if (entityState && entityState->HasState<GardenBedProductState>()) entity.GetOrCreate<GardenBedProduct>();
}

void GardenBedInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* bed = BindState<GardenBed>(entity, entityState);
    // State is read below, so an entity without a bound bed stops here.
    if (!bed) return;
    if (!bed->State->ProductId.empty()) ConnectSavedPlant(entity, *bed->State);

    entity.GetOrCreate<InventoryBagOpener>() = {
        .TabType = InventoryBagTabType::Seeds,
        .Context = {.TargetGardenBedType = bed->Type, .TargetEntity = entity},
        .HasNotInventoryItemsHintText = _assets.Settings().InteractTriggersConfig->HasNotSeedsInInventoryHintText};
}

void GardenBedInitializer::ConnectSavedPlant(PackedEntity bed, GardenBedState& state) const {
    const PackedEntity plant = _registry.Find(state.ProductId);
    // A plant that already has a bed is refused, so that two beds with the same saved id do not
    // share it.
    if (plant.Has<Plant>() && !plant.Has<GardenBedReference>())
        return PlantFactory::ConnectPlantWithGardenBed(plant, bed);
    // Logged before the id is cleared, so that the message can still name it.
    Log::Warning("The saved plant {} is gone, so its bed is free again", state.ProductId.c_str());
    state.ProductId = "";
}

} // namespace Furrow

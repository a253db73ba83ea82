/*
 * Builds a bed entity with its weeds holder from authored fields, and answers whether a bed can
 * take a seed. Whether it is occupied is read from the live plant reference, not from the saved
 * id.
 */
#include "Core/Harvests/GardenBeds/GardenBed.h"

#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

bool IsFreeForPlanting(PackedEntity bed) {
    // A bed without a holder counts as having no weeds. One with some weeds still passes until the
    // holder is full.
    const auto* weeds = bed.Find<WeedsHolder>();
    return !bed.Has<GardenBedProductReference>() && !(weeds && weeds->IsFull());
}

void GardenBedComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    const Ref<Node> plantDummy = OrOwnNode(_plantDummy);
    // An effect node that is not set falls back to the plant's node, which may itself be the
    // component's own. State stays null here until GardenBedInitializer binds it.
    world.Add(entity, GardenBed{.Type = _type,
                                .PlantDummy = plantDummy,
                                .PlantingEffectDummy = _plantingEffectDummy ? _plantingEffectDummy : plantDummy,
                                .HarvestEffectDummy = _harvestEffectDummy ? _harvestEffectDummy : plantDummy,
                                .InitialPlantConfig = _initialPlantConfig,
                                .InitialPlantGrowthPercent = _initialPlantGrowthPercent});
    world.Add(
        entity,
        WeedsHolder{.MaxWeedsCount = _maxWeedsCount, .Dummies = _weedDummies, .InitialWeedsCount = _initialWeedsCount});
}

void GardenBedComponent::Fields(FieldVisitor& field) {
    field("Type", _type);
    field("PlantDummy", _plantDummy);
    field("PlantingEffectDummy", _plantingEffectDummy);
    field("HarvestEffectDummy", _harvestEffectDummy);
    field("MaxWeedsCount", _maxWeedsCount);
    field("WeedDummies", _weedDummies);
    field("InitialPlantConfig", _initialPlantConfig);
    // In percent: 50 starts the plant at half of its GrowthTime.
    field("InitialPlantGrowthPercent", _initialPlantGrowthPercent);
    field("InitialWeedsCount", _initialWeedsCount);
}

} // namespace Furrow

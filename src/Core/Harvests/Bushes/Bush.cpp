/*
 * Builds a bush entity from two sources: the shared config gives the numbers and products, while
 * the component gives the nodes and view stages of this one bush. Harvesting, growth and
 * appearance are separate records, which other systems can then match.
 */
#include "Core/Harvests/Bushes/Bush.h"

#include "Core/Damages/Health.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/GrowingObjects/GrowthCycles.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void BushComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // Checked before the first Add, so that a bush without a config gets none of these records.
    if (!_config) throw std::logic_error("The bush " + Name() + " has no Config");
    world.Add(entity, Bush{_config});
    world.Add(entity, BushView{_productiveViews, _exhaustedViews});
    world.Add(entity, MiningObject{_config->HarvestToolType, _config->HarvestProducts, OrOwnNode(_spawnProductDummy)});
    // This record and GrowingObjectView point at the component's own stages, so the component must
    // stay in place while they are used.
    world.Add(entity, MiningObjectView{&_miningStages});
    world.Add(entity, Health{_config->HarvestDurability});
    world.Add(entity, GrowthCycles{_config->GrowthCycles});
    world.Add(entity, GrowingObject{_config->ProductGrowthTime});
    world.Add(entity, GrowingObjectView{OrOwnNode(_changeGrowingStageEffectDummy), &_growingStages});
    // Health is only the durability of a harvest here, and a bush bears several crops, so losing
    // it must not destroy the bush.
    world.Add<DontDestroyFromHealthLost>(entity);
}

void BushComponent::Fields(FieldVisitor& field) {
    field("Config", _config);
    field("SpawnProductDummy", _spawnProductDummy);
    field("ProductiveViews", _productiveViews);
    field("ExhaustedViews", _exhaustedViews);
    field("ChangeGrowingStageEffectDummy", _changeGrowingStageEffectDummy);
    field("GrowingStages", _growingStages);
    field("MiningStages", _miningStages);
}

} // namespace Furrow

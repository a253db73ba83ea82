/*
 * Turns a plant placed in a scene into an entity that can grow and be harvested. The timer and the
 * harvest start without a State, which has to be bound before their systems run.
 */
#include "Core/Harvests/Plants/Plant.h"

#include "Core/Damages/Health.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void PlantComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    if (!_config) throw std::logic_error("The plant " + Name() + " has no Config");
    world.Add(entity, Plant{_config});
    // Products become a span over the config's list, so the config must outlive the entity.
    world.Add(entity, MiningObject{_config->HarvestToolType, _config->HarvestProducts, OrOwnNode(_spawnProductDummy)});
    world.Add(entity, Health{_config->HarvestDurability});
    world.Add(entity, GrowingObject{_config->GrowthTime});
    // The view points into this component, which must therefore stay alive and in place.
    world.Add(entity, GrowingObjectView{OrOwnNode(_changeGrowingStageEffectDummy), &_growingStages});
}

void PlantComponent::Fields(FieldVisitor& field) {
    field("Config", _config);
    field("SpawnProductDummy", _spawnProductDummy);
    field("ChangeGrowingStageEffectDummy", _changeGrowingStageEffectDummy);
    field("GrowingStages", _growingStages);
}

} // namespace Furrow

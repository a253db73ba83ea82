/*
 * Links a plant's entity to its shared config, and holds what differs from prefab to prefab.
 */
#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Views/ViewStagesData.h"

namespace Furrow {

class PlantConfig;

struct Plant {
    const PlantConfig* Config = nullptr;
};

class PlantComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    // Not owned. InitEcs throws while it is null.
    const PlantConfig* _config = nullptr;
    Ref<Node> _spawnProductDummy;
    Ref<Node> _changeGrowingStageEffectDummy;
    // The entity's GrowingObjectView points here.
    ViewStagesData _growingStages;
};

} // namespace Furrow

#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Harvests/GardenBeds/GardenBedType.h"

namespace Furrow {

class PlantConfig;

/// Takes one seed at a time.
struct GardenBed {
    GardenBedType Type = GardenBedType::None;
    Ref<Node> PlantDummy;
    Ref<Node> PlantingEffectDummy;
    Ref<Node> HarvestEffectDummy;
    /// What a bed of the scene holds in a new game.
    const PlantConfig* InitialPlantConfig = nullptr;
    float InitialPlantGrowthPercent = 0;
    GardenBedState* State = nullptr;
};

/// On a bed while it has a plant: that plant.
struct GardenBedProductReference {
    PackedEntity Entity;
};

/// On a plant: its bed.
struct GardenBedReference {
    PackedEntity Entity;
};

/// Marks a plant that grows on a bed.
struct GardenBedProduct {};

/// Whether the bed has no plant, and is not full of weeds.
bool IsFreeForPlanting(PackedEntity bed);

class GardenBedComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    GardenBedType _type = GardenBedType::None;
    Ref<Node> _plantDummy;
    Ref<Node> _plantingEffectDummy;
    Ref<Node> _harvestEffectDummy;
    int _maxWeedsCount = 0;
    std::vector<Ref<Node>> _weedDummies;
    const PlantConfig* _initialPlantConfig = nullptr;
    float _initialPlantGrowthPercent = 0;
    int _initialWeedsCount = 0;
};

} // namespace Furrow

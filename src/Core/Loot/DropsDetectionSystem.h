#pragma once

#include <vector>

#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/PackedEntity.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Loot/DroppedItem.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

namespace Physics {
class Collider;
} // namespace Physics
class AssetProvider;

/// Credits a collector with the drops around it, and sends them flying in.
class DropsDetectionSystem final : public Ecs::IRunSystem {
public:
    DropsDetectionSystem(Ecs::World& world, AssetProvider& assets)
        : _assets(assets), _collectors(world), _drops(world) {}

    void Run() override;

private:
    void Collect(PackedEntity drop, PackedEntity collector);

    AssetProvider& _assets;
    Ecs::Filter<Inc<DropCollector, GameInventory, TransformComponent>> _collectors;
    Ecs::Filter<Inc<DroppedItem>> _drops;
    std::vector<Physics::Collider*> _colliders;
};

} // namespace Furrow

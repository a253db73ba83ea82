#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class EntityRegistryService;
class MapInfoProvider;

/// Takes a destroyed object out of the save if it was made during play, and notes its end if it came with the scene.
/// Either way the registry forgets it.
class EntityStateHolderCheckDestroySystem final : public Ecs::IRunSystem {
public:
    EntityStateHolderCheckDestroySystem(Ecs::World& world, MapInfoProvider& map, EntityRegistryService& registry)
        : _map(map), _registry(registry), _temporary(world), _authored(world), _named(world) {}
    void Run() override;

private:
    MapInfoProvider& _map;
    EntityRegistryService& _registry;
    Ecs::Filter<Inc<EntityStateHolder, GuidHolder, Destroy, TemporaryObjectTag>> _temporary;
    Ecs::Filter<Inc<EntityStateHolder, Destroy>, Exc<TemporaryObjectTag>> _authored;
    Ecs::Filter<Inc<GuidHolder, Destroy>> _named;
};

} // namespace Furrow

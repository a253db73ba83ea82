#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class MapInfoProvider;

/// Takes a destroyed object out of the save if it was made during play, and notes its end if it came with the scene.
class EntityStateHolderCheckDestroySystem final : public Ecs::IRunSystem {
public:
    EntityStateHolderCheckDestroySystem(Ecs::World& world, MapInfoProvider& map)
        : _map(map), _temporary(world), _authored(world) {}
    void Run() override;

private:
    MapInfoProvider& _map;
    Ecs::Filter<Inc<EntityStateHolder, GuidHolder, Destroy, TemporaryObjectTag>> _temporary;
    Ecs::Filter<Inc<EntityStateHolder, Destroy>, Exc<TemporaryObjectTag>> _authored;
};

} // namespace Furrow

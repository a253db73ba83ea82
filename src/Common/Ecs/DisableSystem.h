#pragma once

#include "Common/Ecs/ProxyEcsRequests.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Brings `DisabledTag` in step with each node whose activity was reported, whichever way the report went.
class DisableSystem final : public Ecs::IRunSystem {
public:
    explicit DisableSystem(Ecs::World& world) : _world(world), _disables(world), _enables(world) {}
    void Run() override;

private:
    void Settle(Ecs::Entity request, PackedEntity target);

    Ecs::World& _world;
    Ecs::Filter<Inc<DisableRequest>> _disables;
    Ecs::Filter<Inc<EnableRequest>> _enables;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Feature.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

/// Makes each requested effect an entity with a life time.
class SpawnEffectSystem final : public Ecs::IRunSystem {
public:
    explicit SpawnEffectSystem(Ecs::World& world) : _world(world), _requests(world) {}
    void Run() override;

private:
    void Spawn(const SpawnEffectRequest& request);

    Ecs::World& _world;
    Ecs::Filter<Inc<SpawnEffectRequest>> _requests;
};

class EffectFeature final : public Feature {
public:
    explicit EffectFeature(ISystemFactory& factory);
};

} // namespace Furrow

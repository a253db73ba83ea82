#pragma once

#include "Core/Damages/Health.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Applies this frame's damage requests.
class DamageSystem final : public Ecs::IRunSystem {
public:
    explicit DamageSystem(Ecs::World& world) : _requests(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<DamageRequest>> _requests;
};

/// Lets what has just lost its last hit point die.
class HealthLossCheckSystem final : public Ecs::IRunSystem {
public:
    explicit HealthLossCheckSystem(Ecs::World& world) : _damaged(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Health, WasDamage>> _damaged;
};

} // namespace Furrow

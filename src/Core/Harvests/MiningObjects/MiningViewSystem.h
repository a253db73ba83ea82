#pragma once

#include "Core/Damages/Health.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Shows how much of an object has been harvested.
class MiningViewSystem final : public Ecs::IRunSystem {
public:
    explicit MiningViewSystem(Ecs::World& world) : _shown(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<MiningObjectView, Health>> _shown;
};

} // namespace Furrow

#pragma once

#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/GrowingObjects/GrowthCycles.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Makes a bush look exhausted from the moment that its last crop is ripe.
class BushViewSystem final : public Ecs::IRunSystem {
public:
    explicit BushViewSystem(Ecs::World& world) : _bushes(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<BushView, GrowthCycles, GrowingObject>> _bushes;
};

} // namespace Furrow

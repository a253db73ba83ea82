#pragma once

#include "Core/Damages/Health.h"
#include "Core/Harvests/GrowingObjects/GrowthCycles.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Ends the cycle of what has been harvested bare. After the last one it may be demolished.
class EndGrowthCycleSystem final : public Ecs::IRunSystem {
public:
    explicit EndGrowthCycleSystem(Ecs::World& world) : _inCycle(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GrowthCycles, Health, GrowthCycleProcessingTag>> _inCycle;
};

/// Lets what has cycles left go on to the next.
class CanStartNewGrowthCycleSystem final : public Ecs::IRunSystem {
public:
    explicit CanStartNewGrowthCycleSystem(Ecs::World& world) : _ended(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GrowthCycles, GrowthCycleEndedTag>> _ended;
};

/// Brings the object back to life, with a whole harvest to grow.
class StartNewGrowthCycleSystem final : public Ecs::IRunSystem {
public:
    explicit StartNewGrowthCycleSystem(Ecs::World& world) : _starting(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GrowthCycles, CanStartNewGrowthCycleTag>> _starting;
};

} // namespace Furrow

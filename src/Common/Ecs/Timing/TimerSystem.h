#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Seconds left.
struct Timer {
    float Value = 0;
};

/// Comes anew in every pass for as long as a timer that has run out is left in place.
struct TimerDone {};

/// Counts life times and timers down.
class TimerSystem final : public Ecs::IRunSystem {
public:
    explicit TimerSystem(Ecs::World& world) : _world(world), _lifeTimes(world), _timers(world) {}
    void Run() override;

private:
    Ecs::World& _world;
    Ecs::Filter<Inc<LifeTime>> _lifeTimes;
    Ecs::Filter<Inc<Timer>, Exc<TimerDone>> _timers;
};

} // namespace Furrow

/*
 * Takes the frame's time off both kinds of countdown and marks those at or below zero.
 */
#include "Common/Ecs/Timing/TimerSystem.h"

#include "Engine/Scene/Time.h"

namespace Furrow {

void TimerSystem::Run() {
    const float step = Time::DeltaTime();
    for (auto [entity, lifeTime] : _lifeTimes) {
        lifeTime.Value -= step;
        if (lifeTime.Value <= 0) _world.GetOrAdd<Destroy>(entity);
    }
    for (auto [entity, timer] : _timers) {
        timer.Value -= step;
        // The filter skips entities that still have TimerDone, so Add never meets one.
        if (timer.Value <= 0) _world.Add<TimerDone>(entity);
    }
}

} // namespace Furrow

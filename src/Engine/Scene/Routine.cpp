/*
 * Records what a coroutine awaits in its promise, as a wake time or as an inner routine, for
 * RoutineScheduler to act on when it next advances the frame.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double WaitTolerance = 1e-6;

} // namespace

using Promise = Routine::promise_type;

Promise::Suspend Promise::await_transform(NextFrame) {
    // Both clocks start at zero and do not run back, so zero is already due whichever of them
    // WakeInRealTime selects.
    WakeTime = 0;
    return {};
}

Promise::Suspend Promise::await_transform(WaitSeconds wait) {
    WakeTime = Time::Now() + wait.Seconds - WaitTolerance;
    WakeInRealTime = false;
    return {};
}

Promise::Suspend Promise::await_transform(WaitRealSeconds wait) {
    WakeTime = Time::UnscaledNow() + wait.Seconds - WaitTolerance;
    WakeInRealTime = true;
    return {};
}

Promise::InnerAwaiter Promise::await_transform(Routine inner) {
    WakeTime = 0;
    Inner = std::make_unique<Routine>(std::move(inner));
    return {{}, this};
}

void Promise::InnerAwaiter::await_resume() const {
    // The failure is copied out first, because the reset destroys the inner frame together with
    // the promise that holds it.
    const std::exception_ptr failure = Outer->Inner->_frame.promise().Failure;
    Outer->Inner.reset();
    if (failure) std::rethrow_exception(failure);
}

bool RoutineHandle::IsRunning() const {
    const auto running = _routine.lock();
    return running && RoutineScheduler::IsAlive(*running);
}

void RoutineHandle::Stop() {
    // Only marks the routine, since one that stops itself is still executing in the frame that
    // would be destroyed.
    if (const auto running = _routine.lock()) running->Ended = true;
}

} // namespace Furrow

/*
 * Drives the started coroutines. Start runs a routine up to its first wait, and Run resumes the
 * listed ones once a frame, then drops those that have ended or lost their host. Both go through
 * Advance, which follows the chain of awaited routines inwards and resumes the innermost first.
 */
#include "Engine/Scene/RoutineScheduler.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), host, host._routineEpoch, 0, false});
    // Listed before it first runs, so that a routine it starts comes after it in the order.
    _running.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::Run() {
    // By index, since a routine may start another.
    for (std::size_t index = 0; index < _running.size(); ++index) {
        // Refers to the shared object and not to the list's slot, so it stays valid when a start
        // makes the list grow.
        RunningRoutine& running = *_running[index];
        // A routine started earlier in this frame, or by this very loop, has already had its turn.
        if (running.LastFrame != Time::FrameCount()) Resume(running);
    }
    std::erase_if(_running, [](const auto& running) { return !IsAlive(*running); });
}

bool RoutineScheduler::IsAlive(const RunningRoutine& running) {
    return !running.Ended && running.Host && running.Host->_routineEpoch == running.HostEpoch;
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    running.LastFrame = Time::FrameCount();
    if (!Advance(running, running.Root)) return;
    running.Ended = true;
    if (const auto failure = running.Root._frame.promise().Failure)
        Log::Guard([&] { std::rethrow_exception(failure); });
}

bool RoutineScheduler::Advance(const RunningRoutine& running, const Routine& routine) {
    Routine::Frame frame = routine._frame;
    const Routine::promise_type& promise = frame.promise();
    if ((promise.WakeInRealTime ? Time::UnscaledNow() : Time::Now()) < promise.WakeTime) return false;
    // When the inner routine ends, the outer one runs on in the same frame, and if it then awaits
    // another routine, that one begins at once.
    do {
        if (promise.Inner && !Advance(running, *promise.Inner)) return false;
        // The inner routine may just have stopped this one or ended its host.
        if (!IsAlive(running)) return false;
        frame.resume();
    } while (!frame.done() && promise.Inner);
    return frame.done();
}

} // namespace Furrow

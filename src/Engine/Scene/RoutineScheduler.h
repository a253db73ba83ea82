#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

namespace Furrow {

struct RunningRoutine {
    Routine Root;
    Ref<Component> Host;
    unsigned HostEpoch;
    std::int64_t LastFrame;
    bool Ended;
};

/// Resumes the started routines, once a frame, in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void Run();

    static bool IsAlive(const RunningRoutine& running);

private:
    static void Resume(RunningRoutine& running);
    /// True when the routine has come to its end.
    static bool Advance(const RunningRoutine& running, const Routine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

} // namespace Furrow

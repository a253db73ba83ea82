#pragma once

#include <exception>
#include <memory>
#include <utility>

#if defined(__cpp_impl_coroutine) && __has_include(<coroutine>)
#include <coroutine>
namespace Furrow {
namespace Coroutines = std;
}
#else
#include <experimental/coroutine>
namespace Furrow {
namespace Coroutines = std::experimental;
}
#endif

namespace Furrow {

/// `co_await NextFrame{}`.
struct NextFrame {};
/// Game time, which stands still in a pause. Like every wait, it lasts at least until the next frame.
struct WaitSeconds {
    double Seconds;
};
struct WaitRealSeconds {
    double Seconds;
};

struct RunningRoutine;

/// Work spread over frames: a coroutine that awaits one of the waits above or another routine. Start one with
/// `Component::StartRoutine`. It outlives the call that made it, so take its parameters by value, and do not write
/// one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = Coroutines::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
struct Routine::promise_type {
    using Suspend = Coroutines::suspend_always;

    /// Hands the failure of an awaited routine to the one that awaited it.
    struct InnerAwaiter : Suspend {
        promise_type* Outer;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    Suspend initial_suspend() noexcept { return {}; }
    Suspend final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitSeconds wait);
    Suspend await_transform(WaitRealSeconds wait);
    InnerAwaiter await_transform(Routine inner);

    std::unique_ptr<Routine> Inner;
    std::exception_ptr Failure;
    double WakeTime = 0;
    bool WakeInRealTime = false;
};
// NOLINTEND(readability-identifier-naming)

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _routine;
};

} // namespace Furrow

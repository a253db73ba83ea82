#include "Host/Sdl/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL2/SDL_events.h>

#include "Engine/Scene/Runtime.h"
#include "Host/FramePacer.h"
#include "Host/Sdl/DisplayLoss.h"
#include "Host/Sdl/SdlEvents.h"
#include "Host/Sdl/SdlWindow.h"

namespace Furrow::Host {
namespace {

/// How long a hidden window may take to notice a signal.
constexpr int HiddenWaitMilliseconds = 200;

volatile std::sig_atomic_t quitSignalled = 0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// When the display already keeps the pace, a second clock would only beat against it. The limit is then a little
/// above the target, for drivers that promise to wait and do not.
int PacedRate(const SdlWindow& window, int target) {
    constexpr int Slack = 2;
    const bool displayPaces = window.IsSynced() && window.RefreshRate() > 0 && window.RefreshRate() <= target + Slack;
    return target > 0 && displayPaces ? target + Slack : target;
}

} // namespace

void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { quitSignalled = 1; });
    // A full quota or a closed terminal must be a failed write, not the end of an unsaved farm.
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, SIG_IGN);
}

void DescribeScreen(const SdlWindow& window, Screen& screen) {
    screen.Size = window.SizeInPixels();
    screen.PixelsPerPoint = static_cast<float>(screen.Size.x) / static_cast<float>(window.SizeInPoints().x);
}

void RunWindowLoop(SdlWindow& window, Runtime& runtime, const std::function<void()>& draw) {
    SdlEvents events(runtime);
    const DisplayLossGuard displayLoss([&runtime] {
        Log::Error("The display has gone; the game saves and ends");
        runtime.Quit();
    });
    FramePacer pacer;
    pacer.Restart(SteadySeconds());
    while (!quitSignalled && !runtime.HasQuit()) {
        if (runtime.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
            pacer.Restart(SteadySeconds());
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.TimeUntilDue(SteadySeconds())));

        SDL_PumpEvents();
        DescribeScreen(window, runtime.Screen);
        for (SDL_Event event; SDL_PollEvent(&event);) events.Handle(event);
        window.KeepScreenAwake(runtime.Screen.NeverSleep && !runtime.IsPaused());
        if (runtime.IsPaused() || runtime.HasQuit()) continue;

        runtime.RunFrame(pacer.BeginFrame(SteadySeconds(), PacedRate(window, runtime.Screen.TargetFrameRate)));
        Log::Guard(draw);
        window.Present();
    }
    runtime.Quit();
}

} // namespace Furrow::Host

/*
 * Drives the game frame by frame on a simulated clock. Start sets clock and seed and then goes
 * through Launch, while Restart moves only the clock, so random numbers and the frame count carry
 * on across restarts. Waiting comes down to calls of Frame. The store outlives each run, and Quit
 * must end the old run before the clock moves or a new run begins.
 */
#include "playtest/Simulation.h"

#include <algorithm>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"

namespace Furrow::Playtest {
namespace {

/// Enough for the player to spawn and for the HUD to be laid out and filled.
constexpr int FirstFrames = 5;

/// A stored farm changes the seed: the same numbers again would hand out the GUIDs that it already holds.
std::uint64_t SeedOnTopOf(const Services::BufferedKeyValueStore& store, std::uint64_t seed) {
    constexpr std::uint64_t FnvPrime = 0x100000001b3;
    for (const auto& entry : store.Stored()) {
        // Only the values are mixed in, byte by byte, with unsigned wrap-around. An empty store
        // leaves the seed as given.
        for (const char byte : entry.second) seed = (seed ^ static_cast<unsigned char>(byte)) * FnvPrime;
    }
    return seed;
}

} // namespace

Simulation::~Simulation() {
    // Quitting comes first, so that the last save still reads the simulated time.
    Quit();
    Clock::UseSystemTime();
}

void Simulation::Start(Setup setup) {
    Quit();
    _setup = std::move(setup);
    Clock::Set(_setup.UnixMilliseconds, _setup.ZoneOffsetMilliseconds);
    // Must follow Quit, whose save can change the stored values that the seed depends on.
    GameRandom() = RandomSource(SeedOnTopOf(_store, _setup.Seed));
    Launch();
}

void Simulation::Launch() {
    // The old run has ended by now, so reopening the outlet cannot let its last writes through.
    _outlet.Cut = false;
    _run = std::make_unique<GameRun>(_content, _outlet, _setup.Platform);
    _run->Runtime().Screen.Size = _setup.Size;
    _run->Runtime().Screen.TouchOnly = _setup.TouchOnly;
    if (_setup.BeforeStart) _setup.BeforeStart(*_run);
    _run->Start(_setup.Scene);
    for (int frame = 0; frame < FirstFrames; ++frame) Frame();
}

void Simulation::Quit() {
    if (!_run) return;
    _run.reset();
    _store.DropPending();
}

void Simulation::Restart(double secondsAway, std::optional<std::int64_t> zoneOffsetMilliseconds) {
    Quit();
    Clock::Advance(secondsAway);
    if (zoneOffsetMilliseconds) Clock::SetZoneOffset(*zoneOffsetMilliseconds);
    Launch();
}

void Simulation::KillWhileHidden(double secondsAway) {
    Runtime& runtime = Run().Runtime();
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    // Cut only after the pause, so that what the game saves on being hidden still reaches the
    // store, and before Restart, whose Quit would otherwise save once more.
    _outlet.Cut = true;
    Restart(secondsAway);
}

void Simulation::Background(double secondsAway) {
    Runtime& runtime = Run().Runtime();
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    Clock::Advance(secondsAway);
    runtime.SetPaused(false);
    runtime.SetFocused(true);
    Frame();
}

void Simulation::Frame() {
    constexpr double Seconds = 1.0 / FramesPerSecond;
    ++_frames;
    Clock::Advance(Seconds);
    Run().Runtime().RunFrame(Seconds);
}

void Simulation::Wait(double seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Simulation::WaitUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before each frame and once after the last: 0.5 seconds allow 30
    // frames and up to 31 tests.
    for (int left = FramesIn(seconds); !holds(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

int Simulation::FramesIn(double seconds) {
    // 0.001 seconds would round to 0 frames and gives 1; zero or less gives 0.
    return seconds > 0 ? std::max(1, Math::RoundToInt(seconds * FramesPerSecond)) : 0;
}

GameRun& Simulation::Run() const {
    if (!_run) throw Failure("the game is not running");
    return *_run;
}

} // namespace Furrow::Playtest

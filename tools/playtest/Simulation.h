#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Infrastructure/GameRun.h"

namespace Furrow::Playtest {

/// A player could not do it, or did not find what was expected.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Setup {
    Services::Platform Platform;
    std::uint64_t Seed = 1;
    Vec2Int Size{1280, 720};
    /// A phone with no keyboard or mouse.
    bool TouchOnly = false;
    /// The wall clock at the start, in UTC: a morning in May 2025.
    std::int64_t UnixMilliseconds = 1746090000000;
    /// How far local time is ahead of UTC.
    std::int64_t ZoneOffsetMilliseconds = 0;
    std::string Scene = GameRun::FirstScene;
    /// Called for each run before anything of the game has started.
    std::function<void(GameRun&)> BeforeStart;
};

/// The real game with no window, on a clock that moves only with its frames. There can be one at a time.
class Simulation {
public:
    static constexpr int FramesPerSecond = 60;

    Simulation(const Resources& content, Services::BufferedKeyValueStore& store) : _content(content), _store(store) {}
    ~Simulation();

    /// Sets the clock and the seed, starts the game, and runs its first frames.
    void Start(Setup setup = {});
    /// Quits normally, which saves. Does nothing when the game is not running.
    void Quit();
    /// Quits, moves the wall clock, and starts again on what the store has kept. A zone moves local time too.
    void Restart(double secondsAway = 0, std::optional<std::int64_t> zoneOffsetMilliseconds = std::nullopt);
    /// The app loses focus and is paused, the wall clock moves on, and it comes back.
    void Background(double secondsAway = 0);
    /// The app loses focus and is paused, and the system then ends it with no further word, as phones do with hidden
    /// apps: nothing more reaches the store. The wall clock moves on, and it starts again.
    void KillWhileHidden(double secondsAway = 0);

    void Frame();
    void Wait(double seconds);
    /// Runs frames until it holds, which may be none. False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& holds, double seconds);
    /// At least one, for any time above zero.
    static int FramesIn(double seconds);

    /// Throws when the game is not running.
    GameRun& Run() const;
    /// The time that all frames so far stand for.
    double SecondsPlayed() const { return static_cast<double>(_frames) / FramesPerSecond; }
    const Resources& Content() const { return _content; }
    std::uint64_t Seed() const { return _setup.Seed; }

private:
    void Launch();

    /// What the game writes through, which a kill cuts off.
    class Outlet final : public Services::IKeyValueStore {
    public:
        explicit Outlet(Services::BufferedKeyValueStore& store) : _store(store) {}
        std::optional<std::string> Get(std::string_view key) const override { return _store.Get(key); }
        bool Has(std::string_view key) const override { return _store.Has(key); }
        void Set(std::string_view key, std::string value) override {
            if (!Cut) _store.Set(key, std::move(value));
        }
        /// A process that has ended hears of no failure.
        Services::FlushResult Flush() override { return Cut ? Services::FlushResult{} : _store.Flush(); }
        std::optional<std::string> WhyNotKept() const override { return _store.WhyNotKept(); }
        Services::FlushResult KeepCopy(const Entries& rows) override {
            return Cut ? Services::FlushResult{} : _store.KeepCopy(rows);
        }
        const Entries& KeptCopy() const override { return _store.KeptCopy(); }
        const Entries& Leftover() const override { return _store.Leftover(); }
        std::vector<std::string> SetAside() const override { return _store.SetAside(); }
        void Settle(const Services::StartFiles& files) override {
            if (!Cut) _store.Settle(files);
        }
        bool Cut = false;

    private:
        Services::BufferedKeyValueStore& _store;
    };

    const Resources& _content;
    Services::BufferedKeyValueStore& _store;
    Outlet _outlet{_store};
    Setup _setup;
    std::int64_t _frames = 0;
    std::unique_ptr<GameRun> _run;
};

} // namespace Furrow::Playtest

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "Common/Inventories/InventoryService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Host/Presenter.h"
#include "Host/Sdl/SdlWindow.h"
#include "Host/Sqlite/SqliteStore.h"
#include "bench/Allocations.h"
#include "bench/SavedFarm.h"
#include "playtest/Simulation.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Bench {
namespace {

/// A farm's stands keep selling for this long; then it is loaded again.
constexpr int FramesOfSelling = 30 * Playtest::Simulation::FramesPerSecond;

/// A game on its own copy of a saved farm.
struct FarmGame {
    explicit FarmGame(const SavedFarm& farm) : Store(farm.Store), Game(*farm.Content, Store) {}

    Services::MemoryKeyValueStore Store;
    Playtest::Simulation Game;
};

const SavedFarm& FarmOf(const benchmark::State& state) { return SavedFarm::WithBeds(static_cast<int>(state.range(0))); }

void Frame(benchmark::State& state, const SavedFarm& saved) {
    std::optional<FarmGame> farm;
    std::size_t allocations = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame++ % FramesOfSelling == 0) {
            state.PauseTiming();
            farm.emplace(saved).Game.Start();
            farm->Game.Wait(1);
            state.ResumeTiming();
        }
        const std::size_t before = AllocationCount();
        farm->Game.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void Draw(benchmark::State& state) {
    const SavedFarm& saved = SavedFarm::Full();
    const Host::SdlWindow window({1280, 720}, Host::WindowMode::Offscreen);
    FarmGame farm(saved);
    farm.Game.Start();
    Host::Presenter presenter;
    const auto draw = [&] {
        farm.Game.Frame();
        presenter.Draw(Screen::Current());
        glFinish();
    };
    // Shaders, meshes and icons are made in the first frames.
    for (int frame = 0; frame < 60; ++frame) draw();
    for ([[maybe_unused]] auto iteration : state) draw();
    state.counters["draw_calls"] = presenter.Statistics().DrawCalls;
    state.counters["triangles"] = presenter.Statistics().Triangles;
}

void Save(benchmark::State& state) {
    FarmGame farm(SavedFarm::Full());
    farm.Game.Start();
    const GameState& saved = farm.Game.Run().Resolve<GameStateProvider>().State();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(SaveWriter::ToText(saved));
    state.counters["bytes"] = static_cast<double>(SaveWriter::ToText(saved).size());
}

/// All that a save costs the frame that makes it, as the game saves every minute: the text and its digest, the synced
/// write to a store on this machine's disk, and the copy kept beside it.
void SaveToDisk(benchmark::State& state, const SavedFarm& saved) {
    const Playtest::TemporaryFolder folder;
    Host::SqliteStore store(folder.Path());
    for (const auto& [key, value] : saved.Store) store.Set(key, value);
    if (!store.Flush()) return state.SkipWithError("the farm cannot be stored");
    Playtest::Simulation game(*saved.Content, store);
    game.Start();
    auto& saving = game.Run().Resolve<SaveService>();
    auto& purse = game.Run().Resolve<InventoryService>();
    for ([[maybe_unused]] auto iteration : state) {
        // A minute of play has changed the farm, so that the earlier generation and the copy are written anew.
        purse.AddToItem("coin", 1);
        if (!saving.SaveGameState()) return state.SkipWithError("a save did not land");
    }
    const std::string key(SaveService::GameStateSaveKey);
    if (!store.KeptCopy().contains(key) || store.KeptCopy().at(key) != store.Stored().at(key)) {
        return state.SkipWithError("the copy does not hold the last save");
    }
    state.counters["bytes"] = static_cast<double>(store.Stored().at(key).size());
}

/// From the stored text to a world that has run its first frames.
void Load(benchmark::State& state, const SavedFarm& saved) {
    for ([[maybe_unused]] auto iteration : state) {
        auto farm = std::make_unique<FarmGame>(saved);
        farm->Game.Start();
        state.PauseTiming();
        farm.reset();
        state.ResumeTiming();
    }
}

void FrameOfFull(benchmark::State& state) { Frame(state, SavedFarm::Full()); }
void FrameOfBeds(benchmark::State& state) { Frame(state, FarmOf(state)); }
void LoadOfFull(benchmark::State& state) { Load(state, SavedFarm::Full()); }
void SaveFullToDisk(benchmark::State& state) { SaveToDisk(state, SavedFarm::Full()); }
void SaveBotsFarmToDisk(benchmark::State& state) { SaveToDisk(state, SavedFarm::OfTheBot()); }
void LoadOfBeds(benchmark::State& state) { Load(state, FarmOf(state)); }

BENCHMARK(FrameOfFull)->Name("Frame/Full");
BENCHMARK(FrameOfBeds)->Name("Frame/Beds")->Arg(640)->Arg(6400);
BENCHMARK(Draw)->Name("Draw/Full");
BENCHMARK(Save)->Name("Save/Full");
BENCHMARK(SaveFullToDisk)->Name("Save/Full/Disk");
BENCHMARK(SaveBotsFarmToDisk)->Name("Save/Bot/Disk");
BENCHMARK(LoadOfFull)->Name("Load/Full");
BENCHMARK(LoadOfBeds)->Name("Load/Beds")->Arg(640)->Arg(6400);

} // namespace
} // namespace Furrow::Bench

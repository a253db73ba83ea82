#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "App/CommandLine.h"
#include "Common/Save/SaveService.h"
#include "Engine/Base/Random.h"
#include "Host/HostError.h"
#include "Host/Presenter.h"
#include "Host/Sdl/SdlWindow.h"
#include "Host/Sdl/WindowLoop.h"
#include "Host/Sound/SoundOutput.h"
#include "Host/Sqlite/SqliteStore.h"
#include "Infrastructure/GameRun.h"

namespace Furrow {
namespace {

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, by its own rules.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "furrow";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/furrow";
    throw Host::HostError("HOME is not set, so --data-dir must say where to keep the farm");
}

int PlayInWindow(LaunchOptions options, Host::WindowMode mode) {
    Host::QuitOnSignals();
    std::random_device entropy;
    GameRandom() = RandomSource(std::uint64_t{entropy()} << 32 | entropy());
    if (options.Platform.DataFolder.empty()) options.Platform.DataFolder = UserDataFolder();

    const auto content = LoadGameContent(ReadContentFolder(options.ContentFolder));
    Host::SqliteStore store(options.Platform.DataFolder);
    Host::SdlWindow window(options.Size, mode);
    Host::Presenter presenter;

    GameRun run(*content, store, options.Platform);
    Runtime& runtime = run.Runtime();
    // Heard before the save that quitting makes, which no later flush can try again: it waits for a program that
    // holds the store as long as start-up does.
    const Subscription lastSave =
        runtime.OnQuit.Connect([&store] { store.SetWriteWait(Host::SqliteStore::StartUpWait); });
    Host::DescribeScreen(window, runtime.Screen);
    run.Start();
    Host::SoundOutput sound;
    Host::RunWindowLoop(window, runtime, [&] {
        sound.Update();
        presenter.Draw(runtime.Screen);
    });
    // No later flush can try the last save again: an end that leaves the farm older than the play is a failed run.
    return store.WhyNotKept() ? ExitFailure : ExitSuccess;
}

} // namespace
} // namespace Furrow

// NOLINTNEXTLINE(bugprone-exception-escape): outside `ReportFailures`, only an ill-declared option throws.
int main(int count, char** arguments) {
    using namespace Furrow;

    CLI::App parser("Furrow: grow a farm, and sell its harvest by the road.", "furrow");
    LaunchOptions options;
    bool fullscreen = false;
    options.AddTo(parser, "furrow in the user's XDG data folder");
    parser.add_flag("--fullscreen", fullscreen, "Fill the display");
    parser.set_version_flag("--version", "Furrow " FURROW_VERSION);
    if (const auto status = ParseCommandLine(parser, count, arguments)) return *status;

    const auto mode = fullscreen ? Host::WindowMode::Fullscreen : Host::WindowMode::Windowed;
    return ReportFailures("furrow", [&] { return PlayInWindow(options, mode); });
}

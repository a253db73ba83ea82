/*
 * Plays a script against the game with no window and turns the outcome into an exit code. `main`
 * gathers the command line into `DriverOptions` and passes it to `Drive`, which parses the entire
 * script before `PlayScript` loads any content, so a mistyped command ends the run before a game
 * exists. A `ScriptError` becomes `ExitBadInput` in `Drive`; other exceptions go on to
 * `ReportFailures`.
 */
#include <cmath>
#include <fstream>
#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "App/CommandLine.h"
#include "Common/Save/SaveService.h"
#include "Host/Sqlite/SqliteStore.h"
#include "playtest/Script.h"
#include "playtest/Simulation.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Playtest {
namespace {

struct DriverOptions {
    LaunchOptions Launch;
    // `PlayScript` overwrites `Platform` and `Size` in its copy with the values from `Launch`.
    Playtest::Setup Setup;
    bool AllowErrors = false;
    std::string ScriptFile;
};

Script ReadScript(const std::string& name) {
    std::ifstream file;
    if (name != "-") file.open(name);
    std::istream& input = name == "-" ? std::cin : file;
    std::string text;
    for (std::string line; std::getline(input, line);) text += line + '\n';
    // Reading to the end sets eof, even for an empty file, which gives an empty script. A file
    // that did not open fails without eof and is refused here.
    if (!input.eof()) throw ScriptError("it cannot be read");
    return Script(text);
}

void PlayScript(const Script& script, const DriverOptions& options) {
    std::optional<std::string> firstError;
    // Only remembers the first error. `checkLog` throws it later, between steps, so no exception
    // passes through the game's logging call.
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        Log::WriteToConsole(level, message);
        if (level == Log::Level::Error && !firstError) firstError = message;
    });
    const auto checkLog = [&] {
        if (firstError && !options.AllowErrors) throw Failure("the game logged an error: " + *firstError);
    };

    Setup setup = options.Setup;
    setup.Platform = options.Launch.Platform;
    setup.Size = options.Launch.Size;
    // Declared before the store and the game, so that it is destroyed after both of them.
    std::optional<TemporaryFolder> temporary;
    if (setup.Platform.DataFolder.empty()) setup.Platform.DataFolder = temporary.emplace().Path();

    const auto content = LoadGameContent(ReadContentFolder(options.Launch.ContentFolder));
    Host::SqliteStore store(setup.Platform.DataFolder);
    Simulation game(*content, store);
    game.Start(setup);
    checkLog();
    script.Run(game, std::cout, checkLog);
    game.Quit();
    // Quitting can log errors too, and the check after the last script line has already run.
    checkLog();
}

int Drive(const DriverOptions& options) {
    try {
        PlayScript(ReadScript(options.ScriptFile), options);
        return ExitSuccess;
    } catch (const ScriptError& fault) {
        std::cerr << "furrow-playtest: " << options.ScriptFile << ": " << fault.what() << '\n';
        return ExitBadInput;
    }
}

} // namespace
} // namespace Furrow::Playtest

// NOLINTNEXTLINE(bugprone-exception-escape): outside `ReportFailures`, only an ill-declared option throws.
int main(int count, char** arguments) {
    using namespace Furrow;

    constexpr std::int64_t EndOfYear9999 = 253402300799999;
    CLI::App parser("Plays Furrow from a script, with no window. docs/playtest.md lists the commands.",
                    "furrow-playtest");
    Playtest::DriverOptions options;
    options.Launch.AddTo(parser, "a temporary folder");
    parser.add_option("--seed", options.Setup.Seed, "Seeds the game and the monkey (1)")->type_name("N");
    parser.add_option("--now", options.Setup.UnixMilliseconds, "The wall clock at the start (a fixed date)")
        ->type_name("UNIX_MS")
        ->check(CLI::Range(std::int64_t{0}, EndOfYear9999).description(""));
    parser.add_flag("--touch", options.Setup.TouchOnly,
                    "Play as a device with a touch screen and no keyboard or mouse");
    double zoneHours = 0;
    parser.add_option("--zone", zoneHours, "How many hours local time is ahead of UTC at the start (0)")
        ->type_name("HOURS")
        ->check(CLI::Range(-24.0, 24.0).description(""));
    parser.add_flag("--allow-errors", options.AllowErrors, "Go on when the game logs an error");
    parser.add_option("SCRIPT", options.ScriptFile, "The script, or - for standard input")->type_name("")->required();
    if (const auto status = ParseCommandLine(parser, count, arguments)) return *status;
    // The parser has already held the hours to 24 either way. Rounding keeps fractions exact to
    // the millisecond: 5.5 hours give 19,800,000.
    options.Setup.ZoneOffsetMilliseconds = std::llround(zoneHours * 3'600'000);

    return ReportFailures("furrow-playtest", [&] { return Playtest::Drive(options); });
}

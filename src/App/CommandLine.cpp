/*
 * Turns the command line into launch options, and the way a run ends into an exit status. `AddTo`
 * binds the options to the fields of one `LaunchOptions`, `ParseCommandLine` then fills them, and
 * `ReportFailures` wraps the run that uses them. The parser holds on to those fields, so the
 * object must stay where it is until parsing is done.
 */
#include "App/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "Engine/Content/ValueReader.h"
#include "Engine/Di/Container.h"

namespace Furrow {
namespace {

Vec2Int ParseSizeOption(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    std::istringstream stream(text);
    Vec2Int size;
    char separator = 0;
    // `eof` refuses trailing text: `800x600` is read to its end, while `800x600p` leaves a
    // character over and fails.
    const bool read = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    // Clamping changes a size with either side out of range: `32x600` becomes `64x600`, no longer
    // matches, and is refused.
    if (!read || size != glm::clamp(size, Smallest, Largest)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
    }
    return size;
}

} // namespace

std::string ContentBesideProgram() {
    std::error_code unknown;
    // If the link cannot be read, the path comes back empty instead of throwing, and the result is
    // `content`, relative to the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "content";
}

void LaunchOptions::AddTo(CLI::App& parser, const std::string& defaultDataFolderText) {
    // This stands as the default, since the parser writes to the field only when `--content` is
    // given.
    ContentFolder = ContentBesideProgram();
    const auto setSize = [this](const std::string& text) { Size = ParseSizeOption(text); };
    const auto useDevice = [this] { Platform.IsEditor = false; };
    parser.add_option("--data-dir", Platform.DataFolder, "Where the farm is kept (" + defaultDataFolderText + ")")
        ->type_name("DIR");
    parser.add_option("--content", ContentFolder, "The content folder (the one beside the program)")->type_name("DIR");
    parser.add_option_function<std::string>("--size", setSize, "The size of the screen (1280x720)")->type_name("WxH");
    parser.add_flag("--cheats", Platform.Cheats, "Include the cheats canvas");
    parser.add_flag("--gizmos", Platform.Gizmos, "Draw the gizmos");
    parser.add_flag_callback("--device", useDevice, "Run ads, purchases and analytics as on a device, on stand-ins");
}

std::optional<ExitStatus> ParseCommandLine(CLI::App& parser, int count, const char* const* arguments) {
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        // CLI11 also throws for `--help` and `--version`. `exit` prints their text and returns 0,
        // so only a real parse error gives `ExitBadInput`.
        return parser.exit(outcome) == 0 ? ExitSuccess : ExitBadInput;
    }
}

int ReportFailures(const char* program, const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program, failure.what());
        // The cast looks at the thrown object's real type, so errors derived from these two also
        // exit with 2, and other exceptions with 1.
        const bool badContent =
            dynamic_cast<const ContentError*>(&failure) || dynamic_cast<const Di::CompositionError*>(&failure);
        return badContent ? ExitBadInput : ExitFailure;
    }
}

} // namespace Furrow

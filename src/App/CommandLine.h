#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Services/Platform.h"

namespace CLI {
class App;
} // namespace CLI

namespace Furrow {

/// The exit statuses of the game and its tools.
enum ExitStatus { ExitSuccess = 0, ExitFailure = 1, ExitBadInput = 2 };

/// The content folder that the build puts beside the programs.
std::string ContentBesideProgram();

/// What the game and the playtest driver are both told on the command line.
struct LaunchOptions {
    Services::Platform Platform;
    std::string ContentFolder;
    Vec2Int Size{1280, 720};

    /// The options write into this object when the parser runs.
    void AddTo(CLI::App& parser, const std::string& defaultDataFolderText);
};

/// The status to exit with, when the arguments are bad or asked only for help.
std::optional<ExitStatus> ParseCommandLine(CLI::App& parser, int count, const char* const* arguments);

/// Runs the program. What it throws becomes one line on standard error, and the exit status.
int ReportFailures(const char* program, const std::function<int()>& run);

} // namespace Furrow

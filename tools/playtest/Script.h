#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Furrow::Playtest {

class Simulation;
struct Stage;

/// The text names the line and what is wrong with it.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The commands of docs/playtest.md, read and checked before any of them runs.
class Script {
public:
    /// Throws `ScriptError`.
    explicit Script(std::string_view text);

    /// Throws `Failure`, naming the line, the reason and the visible texts. `check` runs after each command and may
    /// fail it by throwing.
    void Run(Simulation& game, std::ostream& output, const std::function<void()>& check = {}) const;

private:
    struct Line {
        int Number;
        std::string Text;
        std::function<void(Stage&)> Perform;
    };

    std::vector<Line> _lines;
};

} // namespace Furrow::Playtest

/*
 * Turns the text of a script into commands, then performs them in order. The constructor does all
 * the parsing: each parser takes its words at once and returns a function that holds the values,
 * so a bad line throws `ScriptError` before the first command acts. `Run` calls these functions on
 * one `Stage`, whose player, camera and diary last from line to line. An expectation returns the
 * reason it does not hold, or nothing, and `ExpectWithin` makes a command of it by waiting for the
 * reason to go away.
 */
#include "playtest/Script.h"

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "playtest/Bot/Farmer.h"
#include "playtest/Photographer.h"
#include "playtest/Player.h"
#include "playtest/Words.h"

namespace Furrow::Playtest {

/// What a script's commands act on.
struct Stage {
    Simulation& Game;
    std::ostream& Output;
    // Must stay below `Game`, since members are initialised in the order of their declaration. One
    // player serves the whole run and counts its monkeys, so with seed 1 the first draws from 1001
    // and the second from 1002.
    Playtest::Player Player{Game};
    // Empty until the first `screenshot`, then kept for later ones, so a script without pictures
    // never starts GL.
    std::optional<Playtest::Photographer> Photographer{};
    /// Goes on from one `farm-to` to the next.
    Playtest::Diary Diary{};
};

namespace {

using Command = std::function<void(Stage&)>;
/// Gives the reason when it does not hold.
using Expectation = std::function<std::optional<std::string>(const Simulation&)>;

Expectation ExpectAnswer(bool (*ask)(std::string_view), bool expected, const std::string& about,
                         const char* otherwise) {
    // `about` is copied into the function, but `otherwise` is kept as a bare pointer, so pass a
    // string literal. It is a format with one place for `about`.
    return [=](const Simulation&) {
        return ask(about) == expected ? std::nullopt : std::optional(fmt::format(fmt::runtime(otherwise), about));
    };
}

// The analyser takes the functions stored inside these functions for leaks.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)

/// "OP COUNT", as a test of a number.
std::function<bool(double)> ParseComparison(Words& words) {
    static const std::map<std::string, std::function<bool(double, double)>> comparisons{
        {"=", std::equal_to()}, {"<", std::less()},           {"<=", std::less_equal()},
        {">", std::greater()},  {">=", std::greater_equal()},
    };
    const auto comparison = comparisons.find(words.Take("OP"));
    if (comparison == comparisons.end()) throw ScriptError("OP must be one of = < <= > >=");
    // The measured number stands on the left: `>= 5` asks whether it is at least 5.
    return [compare = comparison->second, count = words.TakeNumber("COUNT")](double n) { return compare(n, count); };
}

Expectation ParseItemExpectation(Words& words) {
    const std::string id = words.Take("ID");
    return [id, holds = ParseComparison(words)](const Simulation& game) {
        // The id is looked up only now, as parsing has no game to ask. An unknown one therefore
        // fails when the line is played.
        const double held = ItemCount(game, id);
        return holds(held) ? std::nullopt : std::optional(fmt::format("the player has {} {}", held, id));
    };
}

Expectation ParseCountExpectation(Words& words) {
    const std::string name = words.Take("NAME");
    return [name, holds = ParseComparison(words)](const Simulation&) {
        // No match is a count like any other, so `= 0` can hold.
        const auto active = static_cast<double>(FindActive(name).size());
        return holds(active) ? std::nullopt : std::optional(fmt::format("{} objects are named {}", active, name));
    };
}

Expectation ParseExpectation(const std::string& verb, Words& words) {
    if (verb == "expect-text") return ExpectAnswer(SeesText, true, words.Take("TEXT"), "no text has \"{}\"");
    if (verb == "expect-no-text") return ExpectAnswer(SeesText, false, words.Take("TEXT"), "a text has \"{}\"");
    if (verb == "expect-visible") return ExpectAnswer(IsVisible, true, words.Take("NAME"), "{} is not active");
    if (verb == "expect-hidden") return ExpectAnswer(IsVisible, false, words.Take("NAME"), "{} is active");
    if (verb == "expect-item") return ParseItemExpectation(words);
    if (verb == "expect-count") return ParseCountExpectation(words);
    throw ScriptError(verb + " is not known here");
}

Command ExpectWithin(double seconds, Expectation expectation) {
    return [=](Stage& stage) {
        std::optional<std::string> reason;
        // Each check stores a fresh reason, and an empty one ends the wait. On a timeout the last
        // reason is thrown, which relies on `WaitUntil` asking at least once, even for 0 seconds.
        if (!stage.Game.WaitUntil([&] { return !(reason = expectation(stage.Game)); }, seconds)) throw Failure(*reason);
    };
}

Command ParseWithin(Words& words) {
    // Taken in a statement of its own, because the seconds come first on the line and the order of
    // evaluating call arguments is not fixed.
    const double seconds = words.TakeSeconds();
    return ExpectWithin(seconds, ParseExpectation(words.Take("the expectation"), words));
}

Command ParseHold(Words& words) {
    const std::string name = words.Take("NAME");
    return [name, seconds = words.TakeSeconds()](Stage& stage) { stage.Player.Hold(name, seconds); };
}

Command ParseDrag(Words& words) {
    const std::string name = words.Take("NAME");
    // Braces evaluate from left to right, so DX is taken before DY. Parentheses would not promise
    // that. The points of `look-at` and `walk-to` rely on the same rule.
    const Vec2 pixels{words.TakeFloat("DX"), words.TakeFloat("DY")};
    return [name, pixels, seconds = words.TakeSeconds()](Stage& stage) { stage.Player.Drag(name, pixels, seconds); };
}

Command ParseKey(Words& words) {
    std::string name = words.Take("KEY");
    // Brings any casing to the form of the enum's names: `eSCAPE` becomes `Escape`, and `w`
    // becomes `W`. The casts matter because `tolower` and `toupper` are undefined for negative
    // characters.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const Key key = EnumFromName<Key>(name).value_or(Key::None);
    // Refuses unknown names and also `none`, which would otherwise name a real enum value.
    if (key == Key::None) throw ScriptError(name + " is no key");
    return [key, seconds = words.TakeSeconds()](Stage& stage) { stage.Player.HoldKey(key, seconds); };
}

Command ParseLookAt(Words& words) {
    // One word is a name, more are coordinates. With no word left it also goes this way, so the
    // word asked for is NAME.
    if (words.Left() <= 1) return [name = words.Take("NAME")](Stage& stage) { stage.Player.LookAt(name); };
    const Vec3 point{words.TakeFloat("X"), words.TakeFloat("Y"), words.TakeFloat("Z")};
    return [point](Stage& stage) { stage.Player.LookAt(point); };
}

Command ParseWalkTo(Words& words) {
    if (words.Left() <= 1) return [name = words.Take("NAME")](Stage& stage) { stage.Player.WalkTo(name); };
    const Vec2 spot{words.TakeFloat("X"), words.TakeFloat("Z")};
    // The `y` of this `Vec2` carries the Z that was read from the script.
    return [spot](Stage& stage) { stage.Player.WalkTo(spot.x, spot.y); };
}

Command ParseScreenshot(Words& words) {
    return [file = words.Take("FILE")](Stage& stage) {
        if (!stage.Photographer) stage.Photographer.emplace();
        stage.Photographer->Take().WritePng(file);
    };
}

Command ParseFarmTo(Words& words) {
    return [level = words.TakeNumber("LEVEL", 1)](Stage& stage) {
        // Capped before the cast, since converting a double beyond the range of `int` is
        // undefined. A fraction is cut off: 3.7 plays to level 3.
        Farmer(stage.Game, stage.Diary).PlayToLevel(static_cast<int>(std::min(level, 1e6)));
        stage.Output << stage.Diary.Report() << std::flush;
    };
}

/// Hours ahead of UTC; a day each way is the most that a zone and summer time can make.
std::int64_t ZoneOffsetMilliseconds(double hours) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::abs(hours) <= 24)) throw ScriptError("ZONE must be a number of hours from -24 to 24");
    return std::llround(hours * 3'600'000);
}

Command ParseRestart(Words& words) {
    const double away = words.TakeNumber("SECONDS");
    // Stays empty when the script names no zone, which `Restart` can tell apart from an offset of
    // 0.
    std::optional<std::int64_t> zone;
    if (words.Left()) zone = ZoneOffsetMilliseconds(words.TakeNumber("ZONE"));
    return [away, zone](Stage& stage) { stage.Game.Restart(away, zone); };
}

Command ParseCommand(Words& words) {
    const std::string verb = words.Take("the command");
    if (verb == "wait") return [seconds = words.TakeSeconds()](Stage& stage) { stage.Game.Wait(seconds); };
    if (verb == "tap") return [name = words.Take("NAME")](Stage& stage) { stage.Player.Tap(name); };
    if (verb == "hold") return ParseHold(words);
    if (verb == "drag") return ParseDrag(words);
    if (verb == "key") return ParseKey(words);
    if (verb == "look-at") return ParseLookAt(words);
    if (verb == "walk-to") return ParseWalkTo(words);
    if (verb == "close-popups") return [](Stage& stage) { stage.Player.ClosePopups(); };
    if (verb == "within") return ParseWithin(words);
    if (verb == "background") {
        return [seconds = words.Left() ? words.TakeSeconds() : 0](Stage& stage) { stage.Game.Background(seconds); };
    }
    if (verb == "restart") return ParseRestart(words);
    if (verb == "kill-while-hidden") {
        return [away = words.TakeNumber("SECONDS")](Stage& stage) { stage.Game.KillWhileHidden(away); };
    }
    if (verb == "monkey") return [seconds = words.TakeSeconds()](Stage& stage) { stage.Player.Monkey(seconds); };
    if (verb == "farm-to") return ParseFarmTo(words);
    if (verb == "screenshot") return ParseScreenshot(words);
    if (verb == "print-state") return [](Stage& stage) { stage.Output << DescribeState(stage.Game) << std::endl; };
    // Any other verb is taken as an expectation that must hold at once. A word that is not one
    // either gets its `ScriptError` from `ParseExpectation`.
    return ExpectWithin(0, ParseExpectation(verb, words));
}

} // namespace

Script::Script(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            Words words(line);
            // Lines without words are skipped but still counted, so the numbers in messages match
            // the script.
            if (words.Left() == 0) continue;
            _lines.push_back({number, line, ParseCommand(words)});
            // Each parser takes only the words it needs, so what is left over is a mistake. The
            // line is already stored by then, but the throw abandons the whole script.
            if (words.Left() > 0) throw ScriptError("there are too many words");
        } catch (const ScriptError& fault) {
            throw ScriptError(fmt::format("line {}: {}\n  {}", number, line, fault.what()));
        }
    }
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void Script::Run(Simulation& game, std::ostream& output, const std::function<void()>& check) const {
    Stage stage{game, output};
    for (const Line& line : _lines) {
        try {
            line.Perform(stage);
            // Inside the `try`, so that an error the game logged is reported with the line that
            // was being played.
            if (check) check();
        } catch (const std::runtime_error& failure) {
            // The texts are read at the moment of failure, so the message shows what the screen
            // said when the line went wrong.
            throw Failure(fmt::format("line {}: {}\n  {}\n  visible texts: {}", line.Number, line.Text, failure.what(),
                                      DescribeTexts()));
        }
    }
}

} // namespace Furrow::Playtest

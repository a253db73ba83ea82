#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Furrow::Playtest {

/// One line of a script, taken word by word. `#` starts a comment, and double quotes keep blanks. Everything here
/// throws `ScriptError` for what is missing or malformed.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t Left() const { return _words.size() - _next; }
    /// `what` names the word for the error text.
    std::string Take(const char* what);
    double TakeNumber(const char* what, double lowest = -Largest);
    float TakeFloat(const char* what) { return static_cast<float>(TakeNumber(what)); }
    double TakeSeconds() { return TakeNumber("SECONDS", 0); }

private:
    /// Keeps counts exact, and the wall clock inside what a save can hold.
    static constexpr double Largest = 1e11;

    std::vector<std::string> _words;
    std::size_t _next = 0;
};

} // namespace Furrow::Playtest

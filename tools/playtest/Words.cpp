/*
 * Splits a script line into words up front and then hands them out in order, checking each as it
 * is taken.
 */
#include "playtest/Words.h"

#include <cstdlib>

#include <fmt/core.h>

#include "playtest/Script.h"

namespace Furrow::Playtest {

Words::Words(std::string_view line) {
    constexpr std::string_view Blanks = " \t\r";
    for (auto start = line.find_first_not_of(Blanks); start != line.npos && line[start] != '#';) {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;
        // Unquoted, `a#b` gives the word a and ends the line; in quotes, `#` and blanks are kept.
        const auto end = line.find_first_of(quoted ? "\"" : " \t\r#", start);
        if (quoted && end == line.npos) throw ScriptError("a quote is not closed");
        _words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, quoted ? end + 1 : end);
    }
}

std::string Words::Take(const char* what) {
    // An empty pair of quotes makes an empty word, which counts as missing.
    if (Left() == 0 || _words[_next].empty()) throw ScriptError(fmt::format("{} is missing", what));
    return _words[_next++];
}

double Words::TakeNumber(const char* what, double lowest) {
    const std::string word = Take(what);
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // Stated as a negation so that NaN, for which both comparisons are false, is refused too.
    if (*end != '\0' || !(number >= lowest && number <= Largest)) {
        throw ScriptError(fmt::format("{} must be a number from {:g} to {:g}, not {}", what, lowest, Largest, word));
    }
    return number;
}

} // namespace Furrow::Playtest

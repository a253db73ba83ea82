/*
 * Keeps one page per level, with seconds by activity, coins and buildings, and turns the pages
 * into times, totals and a printed table. Pages come into being when `At` is first asked for their
 * level, and the figures are added up from them on demand.
 */
#include "playtest/Bot/Diary.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace Furrow::Playtest {
namespace {

std::string DescribeShares(const Diary::Page& page) {
    std::string text;
    // The same order as the column titles in `Report`, which must change together with it.
    for (const auto activity :
         {Activity::Garden, Activity::Weeds, Activity::Market, Activity::Shops, Activity::Waiting}) {
        text += fmt::format("{:6.0f}%", page.ShareOf(activity) * 100);
    }
    return text;
}

} // namespace

double Diary::Page::Seconds() const { return std::accumulate(SecondsByActivity.begin(), SecondsByActivity.end(), 0.0); }

double Diary::Page::ShareOf(Activity activity) const {
    // A page without any time gives 0 instead of dividing by zero. The activity's value is its
    // index, so the enum and the array must keep the same length.
    return Seconds() > 0 ? SecondsByActivity.at(static_cast<std::size_t>(activity)) / Seconds() : 0;
}

Diary::Page& Diary::At(int level) {
    const auto index = static_cast<std::size_t>(level - 1);
    // Levels that were skipped get empty pages. Growing can move the pages, so a reference from an
    // earlier call must not be kept.
    if (index >= _pages.size()) _pages.resize(index + 1);
    return _pages[index];
}

double Diary::MinutesTo(int level) const {
    double seconds = 0;
    // The time to reach level 3 is that of pages 0 and 1, levels 1 and 2. A level beyond the pages
    // makes `at` throw.
    for (int below = 0; below < level - 1; ++below) seconds += _pages.at(static_cast<std::size_t>(below)).Seconds();
    return seconds / 60;
}

Diary::Page Diary::Total() const {
    Page total;
    for (const Page& page : _pages) {
        for (std::size_t index = 0; index < page.SecondsByActivity.size(); ++index) {
            total.SecondsByActivity[index] += page.SecondsByActivity[index];
        }
        total.CoinsEarned += page.CoinsEarned;
        // Overwritten, not added up: the purse at the end is that of the last page.
        total.CoinsAtEnd = page.CoinsAtEnd;
        for (const auto& [id, count] : page.Built) total.Built[id] += count;
    }
    return total;
}

int Diary::FirstBuiltAt(const std::string& id) const {
    const auto first = std::find_if(_pages.begin(), _pages.end(), [&](auto& page) { return page.Built.contains(id); });
    // Page 0 is level 1, which leaves 0 free to mean that it was not built.
    return first == _pages.end() ? 0 : static_cast<int>(first - _pages.begin()) + 1;
}

std::string Diary::Report() const {
    std::string text = "level  at min  garden  weeds market  shops   idle  earned   purse  built\n";
    int level = 0;
    for (const Page& page : _pages) {
        ++level;
        text += fmt::format("{:5} {:7.1f} {} {:7} {:7} ", level, MinutesTo(level), DescribeShares(page),
                            page.CoinsEarned, page.CoinsAtEnd);
        for (const auto& [id, count] : page.Built) text += fmt::format(" {} {}", count, id);
        text += '\n';
    }
    const Page total = Total();
    text += fmt::format("  all {:7.1f} {} {:7}\n", total.Seconds() / 60, DescribeShares(total), total.CoinsEarned);
    for (const std::string& stumble : Stumbles) text += "stumbled: " + stumble + '\n';
    return text;
}

} // namespace Furrow::Playtest

#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Furrow::Playtest {

enum class Activity { Garden, Weeds, Market, Shops, Waiting };

/// What the bot did with its time, level by level.
class Diary {
public:
    /// The stay at one level.
    struct Page {
        std::array<double, 5> SecondsByActivity{};
        int CoinsEarned = 0;
        int CoinsAtEnd = 0;
        /// Item id to count.
        std::map<std::string, int> Built;

        double Seconds() const;
        double ShareOf(Activity activity) const;
    };

    /// Levels count from 1.
    Page& At(int level);
    const std::vector<Page>& Pages() const { return _pages; }
    double MinutesTo(int level) const;
    /// All pages in one.
    Page Total() const;
    /// The level at which the item was first built, or 0.
    int FirstBuiltAt(const std::string& id) const;
    /// A table with a line for each level.
    std::string Report() const;

    /// Product id to the level at which it was first harvested.
    std::map<std::string, int> FirstHarvests;
    /// Each errand that a player would have expected to work, and that did not.
    std::vector<std::string> Stumbles;

private:
    std::vector<Page> _pages;
};

} // namespace Furrow::Playtest

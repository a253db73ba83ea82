/*
 * Compares the level table with the item configs, so that the window of a new level tells the
 * player the truth. For each step one function collects what the configs and rewards bring at that
 * level and another collects what the window's cells claim, both as a LevelFacts, and the test
 * matches the two. A second test checks the unlock levels across the whole table.
 */
#include <gmock/gmock.h>

#include "Common/Inventories/TangibleItemConfig.h"
#include "Common/Rewards/GiveItems.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

/// What the shops and the rewards really do at a level, by the titles that the player sees.
struct LevelFacts {
    // Seeds, and buildings whose first offer opens at the level.
    std::vector<std::string> Unlocked;
    // Buildings that were on sale before and get a further offer at the level.
    std::vector<std::string> Restocked;
    // Title and whole count of each rewarded item.
    std::vector<std::pair<std::string, int>> Given;
};

LevelFacts FactsOfLevel(int level, const LevelData& step) {
    LevelFacts facts;
    for (const ItemConfig* item : GameContent().LoadAll<ItemConfig>("Items")) {
        const auto* seed = dynamic_cast<const PlantConfig*>(item);
        if (seed && seed->UnlockLevel() == level) facts.Unlocked.push_back(seed->Title());
        // One item may match both casts, so the seed check above does not end the pass.
        const auto* building = dynamic_cast<const IBuildingShopItemConfig*>(item);
        if (!building) continue;
        // The offer must stay a reference: the line that picks the list compares its address with
        // that of the first offer, and a copy would never match.
        for (const auto& offer : building->Offers()) {
            if (offer.UnlockLevel != level) continue;
            (&offer == &building->Offers().front() ? facts.Unlocked : facts.Restocked).push_back(building->Title());
        }
    }
    for (const auto& reward : step.Rewards) {
        // Casting to a reference throws for a reward of another kind, so a new kind of reward
        // fails the test instead of being skipped.
        for (const ItemData& item : dynamic_cast<const GiveItems&>(*reward).ItemDatas) {
            // Seeds take their title from PlantConfig. Any other rewarded item has to be a
            // TangibleItemConfig, since its title is read without a check.
            const auto* seed = dynamic_cast<const PlantConfig*>(item.Config);
            const auto* other = dynamic_cast<const TangibleItemConfig*>(item.Config);
            facts.Given.emplace_back(seed ? seed->Title() : other->Title(), static_cast<int>(item.Count));
        }
    }
    return facts;
}

LevelFacts ShownBy(const LevelData& step) {
    LevelFacts shown;
    for (const ShowRewardData& cell : step.ShowRewardDatas) {
        // A cell that is new and has a count goes into both lists. One that is neither counts as a
        // restock, so a window cell cannot escape the comparison.
        if (cell.IsNew) shown.Unlocked.push_back(cell.Text);
        if (cell.Count > 0) shown.Given.emplace_back(cell.Text, cell.Count);
        if (!cell.IsNew && cell.Count == 0) shown.Restocked.push_back(cell.Text);
    }
    return shown;
}

const std::vector<LevelData>& ShippedSteps() {
    return GameContent().Load<LevelsConfig>("Settings/LevelsConfig")->LevelDatas;
}

TEST(LevelContentTest, EachWindowShowsWhatItsLevelReallyUnlocksAndGives) {
    int level = 1;
    for (const LevelData& step : ShippedSteps()) {
        // The level is raised before it is used: players begin at level 1, so the first step
        // describes level 2.
        SCOPED_TRACE(fmt::format("the window of level {} in Settings/LevelsConfig", ++level));
        const LevelFacts facts = FactsOfLevel(level, step);
        const LevelFacts shown = ShownBy(step);
        // Order is free, but duplicates count: a title shown twice must also be unlocked twice.
        EXPECT_THAT(shown.Unlocked, testing::UnorderedElementsAreArray(facts.Unlocked));
        EXPECT_THAT(shown.Given, testing::UnorderedElementsAreArray(facts.Given));
        // There is no room for every further tier.
        EXPECT_THAT(shown.Restocked, testing::IsSubsetOf(facts.Restocked));
        EXPECT_GT(shown.Unlocked.size() + shown.Restocked.size(), 0u) << "the level brings nothing to the shops";
    }
}

TEST(LevelContentTest, EverythingUnlocksByTheLastLevelAndTiersComeInOrder) {
    // Each step leads to the next level, so ten steps end at level 11. An item that unlocks later
    // could never be bought.
    const int lastLevel = static_cast<int>(ShippedSteps().size()) + 1;
    for (const ItemConfig* item : GameContent().LoadAll<ItemConfig>("Items")) {
        std::vector<int> levels;
        if (const auto* seed = dynamic_cast<const PlantConfig*>(item)) levels.push_back(seed->UnlockLevel());
        if (const auto* building = dynamic_cast<const IBuildingShopItemConfig*>(item)) {
            for (const auto& offer : building->Offers()) levels.push_back(offer.UnlockLevel);
        }
        EXPECT_THAT(levels, testing::Each(testing::Le(lastLevel))) << item->Id();
        // Equal neighbours pass, so two tiers may open at the same level. An item without unlock
        // levels passes both checks.
        EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << item->Id();
    }
}

} // namespace
} // namespace Furrow

/*
 * Rewards are checked from splitting into pieces, through granting, to the cells shown. GiveItems
 * and GiveItemsByCondition say what to give, the reward service adds it to the player's items, and
 * RewardViewService turns the same list into cells.
 */
#include "Common/Conditions/Conditions.h"
#include "Common/Rewards/GiveItems.h"
#include "Common/Rewards/GiveItemsByCondition.h"
#include "Common/Rewards/RewardService.h"
#include "Common/Rewards/RewardUtils.h"
#include "Common/Rewards/RewardViewService.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

using RewardTest = EconomyTest;

// Carrots split into ones after rounding, so 2.6 gives three and 2.3 two, but 0.4 stays one piece
// of 0.4. Coins go in tens with the rest last. Negative and NaN counts give no pieces.
TEST_F(RewardTest, CountsSplitIntoPieces) {
    const std::pair<ItemData, std::vector<double>> cases[] = {
        {Item("carrot", 2.6), {1, 1, 1}}, {Item("carrot", 2.3), {1, 1}}, {Item("carrot", 0.4), {0.4}},
        {Item("coin", 22), {10, 10, 2}},  {Item("coin", -3), {}},        {Item("coin", std::nan("")), {}}};
    for (const auto& [item, expected] : cases) {
        std::vector<double> counts;
        for (const ItemData& piece : RewardUtils::SplitItems(item)) counts.push_back(piece.Count);
        EXPECT_EQ(counts, expected) << item.ToString();
    }
}

TEST_F(RewardTest, AMultiplierRoundsCoinsToEvenAndLeavesTheRest) {
    const RewardContext context{1.5f};
    // The player already has coins, so the sum is carried on from that count. Gems aren't
    // multiplied: three times 3 makes 9.
    double coins = Count("coin");
    // 7.5 goes up to 8 and 4.5 down to 4.
    for (const auto& [given, granted] : {std::pair(5.0, 8.0), std::pair(3.0, 4.0), std::pair(1.0, 2.0)}) {
        GiveItems reward;
        reward.ItemDatas = {Item("coin", given), Item("gem", 3)};
        Resolve<IRewardService>().GiveReward(reward, &context);
        coins += granted;
        EXPECT_EQ(Count("coin"), coins) << given;
        EXPECT_EQ(Visible("coin"), coins) << given;
    }
    EXPECT_EQ(Visible("gem"), 9);
}

TEST_F(RewardTest, AListOfItemsIsKnownByItsFirst) {
    GiveItems reward;
    reward.ItemDatas = {Item("gem", 3), Item("coin", 5)};
    EXPECT_EQ(reward.ItemId(Resolve<Di::Container>()), "gem");
    EXPECT_EQ(reward.Count(), 3);
    EXPECT_EQ(reward.ToString(), R"(<sprite name="gem">3 <sprite name="coin">5 )");
}

TEST_F(RewardTest, TheFirstAlternativeThatHoldsIsGivenAndShown) {
    RewardList rewards;
    auto& reward = static_cast<GiveItemsByCondition&>(*rewards.emplace_back(std::make_unique<GiveItemsByCondition>()));
    reward.ItemsByCondition.push_back({{Item("coin", 100)}, std::make_unique<Condition_False>()});
    Resolve<IRewardService>().GiveRewards(rewards);
    EXPECT_TRUE(Resolve<RewardViewService>().ConvertRewardToView(rewards).empty());

    // A null condition always holds. The seed and the gems are therefore given, the single coin
    // after them is never reached, and coins stay at the 20 there were before.
    reward.ItemsByCondition.push_back({{Item("carrot_seed", 1), Item("gem", 20000)}, nullptr});
    reward.ItemsByCondition.push_back({{Item("coin", 1)}, nullptr});
    Resolve<IRewardService>().GiveRewards(rewards);
    EXPECT_EQ(Count("coin"), 20);
    EXPECT_EQ(Visible("gem"), 20000);
    // A seed has no reward cell.
    const auto cells = Resolve<RewardViewService>().ConvertRewardToView(rewards);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].Text, "20K");
    EXPECT_EQ(cells[0].HintData.Title, "Gems");
}

} // namespace

} // namespace Furrow

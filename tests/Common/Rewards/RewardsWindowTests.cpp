/*
 * Rewards are put on screen through the window services and then played by script: taps, keys,
 * waits and checks on texts and nodes. RewardsWindowService shows its requests one at a time, with
 * an optional logic object that sets how the cells appear. The waits in the scripts follow the
 * timing of the windows, so changing that timing moves the numbers here.
 */
#include <gmock/gmock.h>

#include "Common/Inventories/InventoryService.h"
#include "Common/Rewards/Windows/ChestRewardWindow.h"
#include "Common/Rewards/Windows/ItemCell.h"
#include "Common/Rewards/Windows/RewardHintPanel.h"
#include "Common/Rewards/Windows/RewardsWindow.h"
#include "Common/Rewards/Windows/RewardsWindowService.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Common/UI/UIMainService.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

class RewardsWindowTest : public ScreenTest {
protected:
    RewardsWindowService& Service() { return Resolve<RewardsWindowService>(); }
    static std::size_t CellsShown() { return Playtest::FindActive("RewardCell").size(); }
};

// The second request waits until the first window is closed, and each close calls its own
// callback: 1 alone is reported while 888 is already showing.
TEST_F(RewardsWindowTest, WindowsFollowOneAnotherAndEachReportsItsCloseOnce) {
    std::vector<int> closed;
    Service().ShowRewards(Rewards({Item("coin", 777)}), nullptr, [&] { closed.push_back(1); });
    Service().ShowRewards(Rewards({Item("gem", 888)}), nullptr, [&] { closed.push_back(2); });
    Game.Wait(0.3);
    EXPECT_THAT(Heard(), ElementsAre("reward"));
    Play("expect-text 777\nexpect-no-text 888\ntap Exit\nwait 0.5\nexpect-text 888\nexpect-no-text 777");
    EXPECT_THAT(closed, ElementsAre(1));
    Play("key Escape 0.1\nwait 0.5\nexpect-hidden RewardsWindow");
    EXPECT_THAT(closed, ElementsAre(1, 2));
    EXPECT_FALSE(Service().IsWindowOpenOrHasRequest());
}

TEST_F(RewardsWindowTest, WrappedCellsGiveNoHintUntilTheyOpenAndTheExitComesLast) {
    const MultipleRewardShowLogicData logic;
    Service().ShowRewards(Rewards({Item("coin", 777)}), &logic);
    // The cell opens between 0.5 and 1.6 seconds, and only then does a tap give the hint. The exit
    // is still hidden 0.9 seconds after the text appears.
    Play(R"(wait 0.5
            tap RewardCell
            expect-hidden RewardHintPanel
            expect-no-text 777
            within 1.1 expect-text 777
            wait 0.9
            expect-hidden Exit
            within 0.2 expect-visible Exit
            tap RewardCell
            within 1 expect-text "Buy seeds")");
    EXPECT_EQ(Vec2(Find("RewardHintPanel/Hint").Position()), Vec2(Find("RewardCell").Position()));
    // The first Escape closes only the hint and leaves the rewards window open.
    Play("wait 0.3\nkey Escape 0.1\nwait 0.3\nexpect-hidden RewardHintPanel\nexpect-visible "
         "RewardsWindow\nclose-popups");

    Resolve<RewardHintService>().ShowHint({}, {});
    EXPECT_FALSE(Windows().IsAnyPopups());
}

TEST_F(RewardsWindowTest, CellsThatComeInTurnStopComingWhenTheWindowCloses) {
    const PeriodicallyRewardShowLogicData logic;
    const RewardList four = Rewards({Item("coin", 1), Item("gem", 2), Item("carrot", 3), Item("apple", 4)});
    Service().ShowRewards(four, &logic);
    // Two of the four cells are out at 0.75 seconds. The exit is still hidden at 1.9 and has to be
    // there by 2.15.
    Game.Wait(0.75);
    EXPECT_EQ(CellsShown(), 2u);
    Play("wait 1.15\nexpect-hidden Exit\nwithin 0.25 expect-visible Exit\nclose-popups\nwait 0.3");

    Service().ShowRewards(four, &logic);
    Game.Wait(0.3);
    Windows().TryGetOpen<RewardsWindow>()->OverrideHideAnimateTime = true;
    Play("tap RewardsWindow/Safe/Card/Close\nwait 0.3");
    // The closing window is still active here, or no cell would be counted; one means that no
    // second cell has come.
    EXPECT_EQ(CellsShown(), 1u);
    Game.Wait(2);

    // Nor does the routine outlive a window that goes with its scene.
    Service().ShowRewards(four, &logic);
    Play("wait 0.3\nrestart 0\nwait 2");
}

// An empty list opens no window, and of a longer one only the first reward is shown. The call made
// while the window is open doesn't bring up its 888. The early Escape doesn't close the chest: 777
// is still there a second later.
TEST_F(RewardsWindowTest, TheChestShowsTheFirstRewardAndClosesOnlyOnceItIsOpen) {
    const auto chests = Resolve<Di::Container>().Create<ChestRewardWindowService>();
    chests->ShowWindow({});
    EXPECT_FALSE(Windows().IsAnyPopups());
    chests->ShowWindow(Rewards({Item("gem", 777), Item("coin", 888)}));
    chests->ShowWindow(Rewards({Item("coin", 888)}));
    Play(R"(key Escape 0.5
            wait 1
            expect-text 777
            expect-text Gems
            expect-no-text 888
            key Escape 0.1
            within 1 expect-hidden ChestRewardWindow)");
}

TEST_F(RewardsWindowTest, ItemCellsAreColouredByWhatThePlayerHas) {
    const Node& row = Add(
        R"({"Children": [
        {"Name": "Plain", "Template": "Cell"},
        {"Name": "Short", "Template": "Cell", "Components": {"ItemCell": {"OverrideColor": true, "ShowCurrentItemCount": true}}},
        {"Name": "Enough", "Template": "Cell", "Components": {"ItemCell": {"OverrideColor": true}}},
        {"Name": "Spare", "Template": "Cell"}]})",
        {{"Cell", R"({"Components": {"Label": {}, "ItemCell": {"ItemText": ".", "SeparatorIconAndCount": " "}}})"}});
    const auto cells = row.GetComponentsInChildren<ItemCell>();
    // Cells and rewards are paired by order, and the player has 20 coins: 21 is too many and turns
    // red, 20 is enough and stays white, and the fourth cell, with no reward left, is hidden.
    UIRewardHelper::UpdateRewardItemCells({cells.begin(), cells.end()},
                                          Rewards({Item("coin", 5), Item("coin", 21), Item("coin", 20)}),
                                          Resolve<InventoryService>());
    EXPECT_EQ(On<Ui::Label>("Plain").Text(), R"(<sprite name="coin"> 5)");
    EXPECT_EQ(On<Ui::Label>("Short").Text(), R"(<sprite name="coin"> <color=#FF0000FF>20</color>/21)");
    EXPECT_EQ(On<Ui::Label>("Enough").Text(), R"(<sprite name="coin"> <color=#FFFFFFFF>20</color>)");
    EXPECT_FALSE(Playtest::IsVisible("Spare"));
}

} // namespace
} // namespace Furrow

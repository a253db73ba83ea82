/*
 * Plays through gaining experience: levels are bought, rewards are paid, windows announce the
 * levels one after another, and small notices show what came in. GiveExp starts the chain, and
 * frames or waits let the services react before anything is read. The last test runs on a device
 * fixture and reads the level report instead of the screen.
 */
#include "Common/GameSettings.h"
#include "Common/Rewards/GiveItems.h"
#include "Common/UI/UIMainService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/NewLevelWindow.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHudService.h"
#include "Engine/Ui/Label.h"
#include "Support/DeviceTest.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

// Adds shortcuts for the level service, its steps and the window on top of the economy fixture.
// Steps()[0] is what it takes to get from level 1 to level 2.
class LevelTest : public EconomyTest {
protected:
    ProxyLevelService& Levels() { return Resolve<ProxyLevelService>(); }
    const std::vector<LevelData>& Steps() { return Levels().LevelsConfig().LevelDatas; }
    static std::string AnnouncedLevel() {
        // Inactive labels are skipped, and at(0) throws when none is left, so a window that is not
        // showing fails the test here.
        return Find("NewLevelWindow")
            .FindByPathEnd("LevelNumber", Inactive::Skip)
            .at(0)
            ->GetComponent<Ui::Label>()
            ->Text();
    }

    static double Reward(const LevelData& step, const std::string& id) {
        // Sums over all rewards of the step, since an item may appear in several of them. An id
        // that is not rewarded gives 0.
        double total = 0;
        for (const auto& reward : step.Rewards) {
            for (const ItemData& item : dynamic_cast<const GiveItems&>(*reward).ItemDatas)
                total += item.Id() == id ? item.Count : 0;
        }
        return total;
    }
};

TEST_F(LevelTest, TwoLevelsAtOnceGiveBothRewardsAndAWindowEachAcrossARestart) {
    // Enough for two steps with 5 to spare. Both are bought in one frame, the 5 stay as
    // experience, and the shown level is 3.
    Levels().GiveExp(static_cast<int>(Steps()[0].RequireExp + Steps()[1].RequireExp) + 5, true, true);
    Game.Frame();
    EXPECT_EQ(Levels().DisplayCurrentLevel(), 3);
    EXPECT_EQ(Count("exp"), 5);
    EXPECT_EQ(Count("coin"), 20 + Reward(Steps()[0], "coin") + Reward(Steps()[1], "coin"));
    EXPECT_EQ(AnnouncedLevel(), "2");
    EXPECT_FALSE(Playtest::IsVisible("NewLevelWindow/Close"));

    // Kept to prove that the restart brings back the second window without paying its reward
    // again.
    const double coins = Count("coin");
    Game.Restart();
    EXPECT_EQ(AnnouncedLevel(), "3");
    Player.ClosePopups();
    Game.Wait(1);
    EXPECT_FALSE(Resolve<UIMainService>().IsAnyPopups());
    EXPECT_EQ(Count("coin"), coins);
    EXPECT_TRUE(Playtest::SeesText(fmt::format("5/{}", Steps()[2].RequireExp)));
}

TEST_F(LevelTest, OnlyExperienceThatHasLandedBuysLevelsAndTheTableEnds) {
    // With just one of the two flags set the experience does not count yet, and the level stays at
    // 0. The second call supplies the other half. The amount is near the int maximum of
    // 2147483647, so it also tries the arithmetic at the end of the table.
    Levels().GiveExp(2000000000, true, false);
    Game.Frame();
    EXPECT_EQ(Levels().GetCurrentLevel(), 0);
    Levels().GiveExp(2000000000, false, true);
    Game.Frame();
    EXPECT_EQ(Levels().GetCurrentLevel(), std::ssize(Steps()));
    Player.ClosePopups();
    // Closing the windows records how many levels were announced. GetCurrentLevel counts from 0,
    // so it equals the number of steps at the end.
    EXPECT_EQ(Saved().InventoryState.ShowNewLevelCount, std::ssize(Steps()));
}

TEST_F(LevelTest, NoticesAddUpWaitForARowAndFade) {
    auto& notices = Resolve<InventoryNotificationsHudService>();
    // Rows that have lain unused must still get their whole time.
    Game.Wait(5);
    for (const ItemData& item : {Item("exp", 5), Item("gem", 1), Item("coin", 2), Item("apple", 7), Item("corn", -4)})
        notices.AddRequest(item);
    // A new row every quarter of a second: the third is not up yet.
    Game.Wait(0.4);
    EXPECT_TRUE(Playtest::SeesText("+5"));
    EXPECT_FALSE(Playtest::SeesText("+2"));
    // Now 1.5 seconds in. The new exp joins its visible notice, 5 + 5 = 10, and renews its time.
    // The apples are still waiting for a free row.
    Game.Wait(1.1);
    notices.AddRequest(Item("exp", 5));
    Game.Frame();
    EXPECT_TRUE(Playtest::SeesText("+10"));
    EXPECT_FALSE(Playtest::SeesText("+7"));

    // About 3.2 seconds in. The coin row has run out although it came up after the exp row,
    // because only exp was renewed, and the apples have taken a free place.
    Game.Wait(1.7);
    EXPECT_TRUE(Playtest::SeesText("+10"));
    EXPECT_TRUE(Playtest::SeesText("+7"));
    EXPECT_FALSE(Playtest::SeesText("+2"));
    Game.Wait(4);
    EXPECT_FALSE(Playtest::SeesText("+7"));
}

TEST_F(LevelTest, TheExactExperienceIsEnoughAndItsWindowWaitsForAnOpenPopup) {
    // The popup has to be open before the level is reached, as the test is about the window
    // staying back until Close is tapped.
    Player.Tap("TopUp");
    // One point short buys nothing, and the single point after it completes the step.
    Levels().GiveExp(static_cast<int>(Steps()[0].RequireExp) - 1, true, true);
    Game.Frame();
    EXPECT_EQ(Levels().GetCurrentLevel(), 0);
    Levels().GiveExp(1, true, true);
    Game.Wait(0.5);
    EXPECT_EQ(Levels().GetCurrentLevel(), 1);
    Play("expect-hidden NewLevelWindow\ntap Close\nwithin 1 expect-visible NewLevelWindow");
}

using LevelReports = DeviceTest;

TEST_F(LevelReports, NameTheNewLevelAndTheCoinsFromBeforeItsReward) {
    StartOnDevice();
    auto& levels = Resolve<ProxyLevelService>();
    levels.GiveExp(static_cast<int>(levels.LevelsConfig().LevelDatas[0].RequireExp), true, true);
    Game.Frame();
    // One report and no more, with the new level as the player sees it. The 20 coins are the start
    // amount, so the report must be made up before the reward is paid. Later fields are left open.
    EXPECT_THAT(Reported("Levelup"), testing::ElementsAre(testing::StartsWith(R"({"lvl":2,"soft":20,)")));
}

} // namespace

} // namespace Furrow

/*
 * Plants a tomato or stocks a stand, lets time pass with the game closed, hidden or running, and
 * compares growth and sales with the seconds that should count. The times add up over a test, so
 * an expected number includes the steps before it. Growth is mostly compared within a second, as
 * the game also runs a little between the steps.
 */
#include <gmock/gmock.h>

#include "Common/Maps/MapService.h"
#include "Common/Save/SaveService.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Inventories/GameInventory.h"
#include "Engine/Base/Clock.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

class TimeAwayTest : public FarmTest {
protected:
    TimeAwayTest() { Game.Start(); }

    static float Grown() { return PlantOn("Bed4").Get<GrowingObject>().State->CurrentGrowingTime; }
    static ProductStand& Stand() { return EntityOf("Stand1").Get<ProductStand>(); }
    static double Carrots() { return Stand().InputEntity.Get<GameInventory>().GetSaveItemsCount("carrot"); }
    static double Coins() { return Stand().OutputEntity.Get<GameInventory>().GetSaveItemsCount("coin"); }

    // Adds to the saved count only. What has landed on the stand is counted apart, through
    // AddToTemporary, so a test that goes to the background without a restart sets that as well.
    void StockCarrots(double count) {
        const auto* carrot = dynamic_cast<const ProductConfig*>(Resolve<AssetProvider>().ItemConfigs().at("carrot"));
        Stand().SetProduct(carrot);
        Stand().InputEntity.Get<GameInventory>().AddToSave({carrot, count});
    }
};

TEST_F(TimeAwayTest, IsGrantedOnceAndNeverTakenBack) {
    Sow("Bed4", "tomato_seed");
    Game.Restart(30);
    EXPECT_NEAR(Grown(), 30, 1);
    // The clock now stands two hours back; the plant must neither shrink nor grow.
    Game.Restart(-7200);
    EXPECT_NEAR(Grown(), 30, 1);
    Game.Background(20);
    Game.Wait(5);
    Game.Restart();
    EXPECT_NEAR(Grown(), 55, 1);
    Game.Restart();
    EXPECT_NEAR(Grown(), 55, 1);
}

TEST_F(TimeAwayTest, IsNotGrantedAgainByASceneChangeBeforeTheNextSave) {
    Sow("Bed4", "tomato_seed");
    Game.Restart(30);
    Game.Background(10);
    Resolve<MapService>().LoadNewScene("Farm", true);
    Game.Wait(1);
    // 30 closed, 10 hidden and 1 played. Granting the ten seconds again with the new scene would
    // give 51.
    EXPECT_NEAR(Grown(), 41, 1);
    Game.Restart();
    EXPECT_NEAR(Grown(), 41, 1);
}

TEST_F(TimeAwayTest, InTheBackgroundIsGrantedOnComingBackOrAtTheStartAfterAKill) {
    Sow("Bed4", "tomato_seed");
    Game.Background(20);
    EXPECT_NEAR(Grown(), 20, 1);
    Game.KillWhileHidden(10);
    EXPECT_NEAR(Grown(), 30, 1);

    // A save while hidden, such as the period makes, leaves the time since the app went to be granted.
    Game.Run().Runtime().SetPaused(true);
    Clock::Advance(15);
    ASSERT_TRUE(Resolve<SaveService>().SaveGameState());
    // 30 so far, 15 before the save and 10 after it make 55. Had the save moved the stamp to its
    // own moment, the 15 would be lost and the plant would stand at 40.
    Game.KillWhileHidden(10);
    EXPECT_NEAR(Grown(), 55, 1);
    Game.Restart();
    EXPECT_NEAR(Grown(), 55, 1);
}

TEST_F(TimeAwayTest, IsMeasuredInUtcWhateverTheZoneUnlessTheStampIsFromAnOlderBuild) {
    constexpr std::int64_t Hour = 3'600'000;
    Sow("Bed4", "tomato_seed");
    // The zone changes along with the time away. Measured by local time, hours of difference would
    // swamp the 30 seconds.
    Game.Restart(30, -5 * Hour);
    EXPECT_NEAR(Grown(), 30, 1);
    Game.Restart(20, 3 * Hour);
    EXPECT_NEAR(Grown(), 50, 1);

    // An older build renews the stamp in the text and leaves the row beside it as it was.
    Game.Quit();
    // Written only after Quit, as a running game could write the row again, and flushed so that
    // the next start reads it.
    Store.Set(SaveService::StampKey, "1 2");
    ASSERT_TRUE(Store.Flush());
    Game.Restart(10);
    EXPECT_NEAR(Grown(), 60, 1);
    Game.Quit();
    Store.Set(SaveService::StampKey, "");
    ASSERT_TRUE(Store.Flush());
    Game.Restart(5);
    EXPECT_NEAR(Grown(), 65, 1);
}

TEST_F(TimeAwayTest, IsGrantedOnAWallClockPastWhatLocalTicksCanHold) {
    // Replaces the game that the constructor started, as the clock has to be set from the start.
    Game.Start({.UnixMilliseconds = 884'541'340'800'000}); // in the year 30,000
    Sow("Bed4", "tomato_seed");
    Game.Restart(30);
    EXPECT_NEAR(Grown(), 30, 1);
    Game.Background(20);
    EXPECT_NEAR(Grown(), 50, 1);
}

TEST_F(TimeAwayTest, LeavesARipePlantAsItWas) {
    Sow("Bed4", "tomato_seed");
    Game.Restart(100000);
    Game.Wait(0.1);
    ASSERT_TRUE(PlantOn("Bed4").Get<GrowingObject>().State->Finished);
    const float ripe = Grown();
    Game.Restart(3600);
    // Compared exactly: once a plant is finished, time away adds nothing at all.
    EXPECT_EQ(Grown(), ripe);
}

TEST_F(TimeAwayTest, SellsWholeUnitsOnly) {
    StockCarrots(3);
    // Time for two and a half sales: two carrots go for 3 coins each, which leaves one carrot and
    // 6 coins.
    Game.Restart(2.5 * Stand().SellProductTime);
    EXPECT_EQ(Carrots(), 1);
    EXPECT_EQ(Coins(), 6);
    EXPECT_NE(Stand().SelectProduct, nullptr);

    StockCarrots(0.5);
    // The half joins the carrot left over. Of 1.5 an hour sells one, for 9 coins in all, and with
    // less than a unit left the stand lets go of its product.
    Game.Restart(3600);
    EXPECT_EQ(Carrots(), 0.5);
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(Stand().SelectProduct, nullptr);

    // A stored part of a unit does not keep the stand from other products.
    StockCarrots(0.25);
    Game.Restart(3600);
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(Stand().SelectProduct, nullptr);
}

TEST_F(TimeAwayTest, InTheBackgroundSellsOnlyWhatHasLandedOnTheStand) {
    // Three carrots are put on the stand, and two have landed when the app goes to the background.
    StockCarrots(3);
    const auto* carrot = Resolve<AssetProvider>().ItemConfigs().at("carrot");
    Stand().InputEntity.Get<GameInventory>().AddToTemporary({carrot, 2});
    Game.Background(3600);
    // An hour would do for all three, but only the two that landed are sold, for 6 coins; the
    // third stays in the saved count.
    EXPECT_EQ(Carrots(), 1);
    EXPECT_EQ(Stand().InputEntity.Get<GameInventory>().GetMaxItemsCount("carrot"), 0);
    EXPECT_EQ(Coins(), 6);
}

TEST_F(TimeAwayTest, InTheBackgroundSellsOnlyWhatHasReachedTheStand) {
    Play("walk-to Bed1\nwithin 2 expect-text \"Harvest Carrot\"\nhold Interact 0.3\nwithin 5 expect-item carrot = 3\n"
         "wait 1\nwalk-to Stand1\nwithin 2 expect-text \"Sell Carrot\"");
    const auto& goods = Stand().InputEntity.Get<GameInventory>();
    const auto onTheStand = [&] { return goods.GetMaxItemsCount("carrot"); };
    // The app goes to the background while the carrots fly onto the stand.
    for (int frame = 0; frame < 60 && !(onTheStand() < Carrots()); ++frame) Play("hold Interact 0.02");
    // Fewer landed than saved means that some are still in the air; without that the rest would
    // prove nothing.
    ASSERT_LT(onTheStand(), Carrots());
    Game.Background(3600);
    EXPECT_GE(onTheStand(), 0);
    Game.Wait(3);
    EXPECT_EQ(onTheStand(), Carrots());
    // However many were sold, the sum holds: with one sold, 3 coins and two carrots still make 3 +
    // 3 * 2 = 9.
    EXPECT_EQ(Coins() + 3 * Carrots(), 9) << "each is sold once";
}

using SlowTimeAwayTest = TimeAwayTest;

TEST_F(SlowTimeAwayTest, AnHourOfPlayIsNoTimeAwayButAnHourInTheBackgroundIs) {
    Game.Wait(3600);
    // Sown after the hour of play, so if that hour were taken for time away, the plant would show
    // it at the restart.
    Sow("Bed4", "tomato_seed");
    Game.Restart();
    EXPECT_LT(Grown(), 1);
    Game.Background(3600);
    EXPECT_NEAR(Grown(), 3600, 1);
    Game.Restart();
    EXPECT_NEAR(Grown(), 3600, 1);
}

} // namespace
} // namespace Furrow

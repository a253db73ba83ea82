/*
 * Checks the chain of opening tutorials: which one runs after which, what ends each and where the
 * view is turned. A test writes the saved flags, restarts the game so that they are read, and then
 * plays on while comparing the name of the running tutorial, which is empty when none runs.
 */
#include "Common/Tutorials/TutorialService.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Engine/Render/Camera.h"
#include "Support/EconomyTest.h"

namespace Furrow {
namespace {

class OpeningTutorials : public EconomyTest {
protected:
    /// Starts again as a player who has done so many of them.
    void RestartAfter(int done) {
        // The flags are written before the restart because that is when they take effect. With
        // done = 2 both joystick tutorials count as completed and the harvest is next. The wait
        // afterwards gives the view time to turn.
        TutorialState& saved = Saved().TutorialState;
        saved.WasUseRotateJoystickCompleted = done > 0;
        saved.WasUseMoveJoystickCompleted = done > 1;
        saved.WasFirstHarvestCompleted = done > 2;
        saved.WasFirstProductSellingCompleted = done > 3;
        Game.Restart();
        Game.Wait(1);
    }
    std::string Running() { return Resolve<TutorialService>().CurrentSequenceAnalyticsName(); }
    // The angle between the camera's forward axis and the line to the node; zero means looking
    // straight at it.
    static float DegreesFromView(std::string_view name) {
        const Node& eye = Render::Camera::Main()->SceneNode();
        return Math::Angle(eye.Forward(), Find(name).Position() - eye.Position());
    }
};

TEST_F(OpeningTutorials, EachFollowsTheOneBeforeAndTurnsTheViewToItsGoal) {
    // Marks a level as already shown, since buying seeds waits for that, as the last test plays
    // out.
    Saved().InventoryState.ShowNewLevelCount = 1;
    const std::pair<std::string, std::string> chain[] = {{"UseRotateJoystick", ""},
                                                         {"UseMoveJoystick", ""},
                                                         {"FirstHarvest", "HarvestLookPoint"},
                                                         {"FirstProductSelling", "SellingLookPoint"},
                                                         {"FirstBuySeeds", "SeedsLookPoint"}};
    int done = 0;
    for (const auto& [name, goal] : chain) {
        RestartAfter(done++);
        EXPECT_EQ(Running(), name);
        // The joystick tutorials have no goal to look at, so for them zero is compared and the
        // check passes.
        EXPECT_LT(goal.empty() ? 0 : DegreesFromView(goal), 2) << name;
    }
}

TEST_F(OpeningTutorials, TheHarvestCountsProductsOfAnyKindOnceTheyHaveLanded) {
    RestartAfter(2);
    Give("carrot_seed", 20);
    Give("carrot", 8);
    Inventory().AddSaveInventoryRequest(Item("apple", 1));
    Game.Wait(0.1);
    // Eight carrots have landed and the apple is merely saved. The twenty seeds evidently do not
    // count as products, or the harvest would be over.
    EXPECT_EQ(Running(), "FirstHarvest");
    Inventory().AddTemporaryInventoryRequest(Item("apple", 1));
    Game.Wait(0.1);
    EXPECT_EQ(Running(), "FirstProductSelling");
}

TEST_F(OpeningTutorials, TheHarvestEndsWithTheLastBedForAPlayerWhoStockedTheStandOnTheWay) {
    RestartAfter(2);
    // Stocking the stand in between takes products out of the inventory, so the end cannot depend
    // on the amount carried alone.
    for (const char* place : {"Bed1", "Stand1", "Bed2", "Bed3"}) {
        EXPECT_EQ(Running(), "FirstHarvest") << place;
        Player.WalkTo(place);
        Player.Hold("Interact", 1);
        Game.Wait(3);
    }
    EXPECT_EQ(Running(), "FirstProductSelling");
}

TEST_F(OpeningTutorials, SellingEndsWithTheStockingAndBuyingWaitsForANewLevelToBeSeen) {
    RestartAfter(3);
    Give("carrot", 6);
    Player.WalkTo("Stand1");
    Player.Hold("Interact", 0.3);
    // Makes sure that the stocking is still under way, so that the next line shows the tutorial
    // lasting until it is done.
    ASSERT_TRUE(EntityOf("Stand1").Has<AddingProducts>());
    EXPECT_EQ(Running(), "FirstProductSelling");
    Game.Wait(3);
    EXPECT_TRUE(Saved().TutorialState.WasFirstProductSellingCompleted);
    EXPECT_EQ(Running(), "");

    Give("level", 1);
    Game.Wait(1);
    // The level is there, but its popup is still open; closing it is what lets the next tutorial
    // begin.
    EXPECT_EQ(Running(), "");
    Player.ClosePopups();
    Game.Wait(0.1);
    EXPECT_EQ(Running(), "FirstBuySeeds");
}

} // namespace
} // namespace Furrow

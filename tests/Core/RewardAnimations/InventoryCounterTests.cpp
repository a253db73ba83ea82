/*
 * Checks the on-screen item counters and the icons that fly to them when something is given. The
 * inventory keeps two counts, a saved one and a temporary one, and the coin counter shows the
 * temporary one, so a reward can be saved before it is seen. A flight holds the counter's number
 * back until the icons land, and then the number glides to the new value. The tests let game time
 * pass and read the label's text, so the waits follow the length of the glides and flights.
 */
#include "Core/RewardAnimations/InventoryCounter.h"

#include "Common/Cameras/CameraProvider.h"
#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Common/FlightItems/Screen/UIFlightItemData.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/ItemConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/RewardAnimations/InventoryCounterHandlers.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"
#include "Core/RewardAnimations/RewardAnimationFeature.h"
#include "Engine/Ecs/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

class InventoryCounterTest : public ScreenTest {
protected:
    // Raises both counts. It starts no flight; that is the job of FlyIn, which in turn adds
    // nothing.
    void Give(const ItemData& item) {
        Resolve<CharacterGameInventoryService>().AddSaveInventoryRequest(item);
        Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(item);
    }
    void FlyIn(const ItemData& item) {
        ProxyRewardAnimations::ShowGiveItems(item, {{400, 200, 0}, nullptr, PointSpaceType::Screen},
                                             Resolve<Ecs::World>());
    }
    static std::vector<Node*> Icons() { return Playtest::FindActive("FlightItem"); }
    // Refers to the label's live text, so a test that wants to compare with an earlier value has
    // to copy it.
    static const std::string& Coins() { return On<Ui::Label>("CoinCounter/Count").Text(); }
};

TEST_F(InventoryCounterTest, TheNumberGlidesInWholeStepsToTheVisibleCount) {
    EXPECT_EQ(Coins(), "20");
    Resolve<CharacterGameInventoryService>().AddSaveInventoryRequest(Item("coin", 1000));
    Game.Wait(1);
    // Only the saved count has grown so far, and the label does not follow that one.
    EXPECT_EQ(Coins(), "20");
    Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(Item("coin", 1000));
    Game.Wait(0.21);
    // About halfway from 20 to 1020. The wide tolerance allows for where the frames fall.
    EXPECT_NEAR(std::stod(Coins()), 520, 100);
    EXPECT_EQ(Coins().find('.'), std::string::npos);
    Game.Wait(0.3);
    EXPECT_EQ(Coins(), "1020");
}

TEST_F(InventoryCounterTest, AFallHasItsOwnPaceAndANewValueGlidesOnFromTheNumberShown) {
    Add(R"({"Components": {"Label": {}, "InventoryCounter": {"ItemCountText": ".", "TransitionTimeDecrease": 2}}})");
    float value = 100;
    // The function reads the local variable by reference, so assigning to it below is all that is
    // needed to change the target.
    On<InventoryCounter>("Added").SetGetRealValueFunc([&] { return value; });
    const auto shownAfter = [&](double seconds) {
        Game.Wait(seconds);
        return std::stod(On<Ui::Label>("Added").Text());
    };
    // The first value appears at once, without a glide up from zero.
    EXPECT_EQ(shownAfter(0.1), 100);
    value = 300;
    // Half a second covers half of the way from 100 to 300, so a rise takes one second.
    EXPECT_NEAR(shownAfter(0.5), 200, 1);
    value = 0;
    // The fall starts from the 200 on show, not from 300. Half a second is a quarter of the two
    // seconds set for a fall, so 50 of the 200 are gone.
    EXPECT_NEAR(shownAfter(0.5), 150, 1);
}

TEST_F(InventoryCounterTest, ACountThatNoFloatHoldsComesToRest) {
    // The first is beyond the range of a float, and the second is unequal even to itself. A glide
    // that waited to equal its target would never end with them.
    for (const double count : {1e300, std::nan("")}) {
        Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(Item("coin", count));
        Game.Wait(1);
        EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
    }
}

TEST_F(InventoryCounterTest, TheSavedCountIsReadAgainOnlyWhenTheHandlerHearsOfAChange) {
    Node& node = Add(
        R"({"Components": {"Label": {}, "InventoryCounter": {"ItemCountText": "."}, "MainInventoryCounterHandler": {}}})");
    // The node was added by hand, so the handler's services have to be injected here before it is
    // used.
    Resolve<Di::Container>().InjectTree(node);
    const auto shownAfter = [&](double seconds) {
        Game.Wait(seconds);
        return On<Ui::Label>("Added").Text();
    };
    EXPECT_EQ(shownAfter(0.1), "0");
    On<InventoryCounter>("Added").SetItemConfig(Item("coin", 0).Config);
    // Choosing the item shows its count right away; a hundredth of a second leaves no time for a
    // glide.
    EXPECT_EQ(shownAfter(0.01), "20");
    Resolve<InventoryService>().AddToItem("coin", 5);
    EXPECT_EQ(shownAfter(1.1), "25");
    On<MainInventoryCounterHandler>("Added").SetAutoUpdate(false);
    Resolve<InventoryService>().AddToItem("coin", 5);
    // The saved count is 30 by now, but with automatic updates off the handler does not pass the
    // change on.
    EXPECT_EQ(shownAfter(1.1), "25");
}

TEST_F(InventoryCounterTest, IconsHoldTheNumberBackUntilTheyLandOnIt) {
    // Small amounts send one icon each, large ones stop at ten, and half a coin sends none.
    for (const auto& [count, icons] : {std::pair(3.0, 3u), std::pair(250.0, 10u), std::pair(0.5, 0u)}) {
        const std::string before = Coins();
        Give(Item("coin", count));
        FlyIn(Item("coin", count));
        Game.Wait(0.3);
        ASSERT_EQ(Icons().size(), icons);
        // The icons first scatter around the start, between about 50 and 140 units away from it.
        for (const Node* icon : Icons()) EXPECT_NEAR(glm::distance(icon->Position(), Vec3(400, 200, 0)), 95, 45.1);
        Game.Wait(0.65);
        for (const Node* icon : Icons())
            EXPECT_LT(glm::distance(icon->Position(), Find("CoinCounter/Icon").Position()), 50);
        // The icons are close to the counter but have not landed, so the old number must still be
        // there. This holds for the half coin too, which has no icon.
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(On<InventoryCounter>("CoinCounter").RewardAnimating());
        Game.Wait(1);
        EXPECT_TRUE(Icons().empty());
        EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
        // Fractions are cut off in the display: after the three rounds the count is 273.5 and the
        // label reads 273.
        EXPECT_EQ(std::floor(std::stod(Coins())), std::floor(Count("coin")));
    }
}

TEST_F(InventoryCounterTest, AnItemWithoutACounterGetsOneThatSlidesInForItsFlight) {
    FlyIn(Item("carrot", 2));
    Game.Wait(0.5);
    auto& frame = On<Ui::RectTransform>("SlidingCounter");
    EXPECT_GT(frame.ScreenRect().Min.x, 0);
    // The second flight begins while the first counter is still out, and must share it instead of
    // opening another.
    FlyIn(Item("carrot", 2));
    Game.Wait(2);
    EXPECT_EQ(Playtest::FindActive("SlidingCounter").size(), 1u);
    // The counter has slid out past the left edge of the screen, though its node stays active.
    EXPECT_LT(frame.ScreenRect().Max().x, 0);
}

TEST_F(InventoryCounterTest, ACounterIsNotHeldBackForAnItemWithNoFlyingIcon) {
    const struct : ItemConfig {
    } iconless{};
    ProxyRewardAnimations::ShowGiveItems({&iconless, 5}, {}, On<InventoryCounter>("CoinCounter"),
                                         Resolve<Ecs::World>());
    Game.Wait(0.5);
    // Neither the item nor its amount touches the coins. What counts is that the counter passed in
    // is not left waiting for an icon that never lands.
    EXPECT_EQ(Coins(), "20");
    EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
}

TEST_F(InventoryCounterTest, IconsCanFlyFromTheWorldToAPointWithNoCounter) {
    const Render::Camera& camera = Resolve<CameraProvider>().MainCamera();
    const Vec3 ahead = camera.SceneNode().TransformPoint({0, 0, 5});
    ProxyRewardAnimations::ShowGiveItemsWithoutInventoryCounter(
        Item("coin", 1), {ahead}, {{800, 0, 0}, nullptr, PointSpaceType::Screen}, Resolve<Ecs::World>());
    Game.Frame();
    ASSERT_EQ(Icons().size(), 1u);
    // A point straight ahead of the camera falls on the middle of the 844 by 390 screen. After a
    // single frame the icon has hardly left it.
    EXPECT_LT(glm::distance(Vec2(Icons()[0]->Position()), Vec2(844, 390) / 2.0f), 2);
    EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
    Game.Wait(1.5);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(InventoryCounterTest, TheStraightMotionLandsOnceAndOnTime) {
    Add(R"({"Components": {"Image": {}, "UIFlightItem": {"Icon": ".", "Text": "Text"}},
            "Children": [{"Name": "Text", "Components": {"Label": {}}}]})");
    const auto logic = LinearFlightItemsData().CreateLogic({Resolve<CameraProvider>().MainCamera(),
                                                            {On<UIFlightItem>("Added")},
                                                            {{100, 0, 0}, nullptr, PointSpaceType::Screen},
                                                            {{500, 200, 0}, nullptr, PointSpaceType::Screen}});
    int landings = 0;
    logic->OnEnd = [&] { ++landings; };
    logic->DoUpdate(0.125f);
    // A quarter of the way from (100, 0) to (500, 200) after an eighth of a second, so the whole
    // flight takes half a second.
    EXPECT_LT(glm::distance(Find("Added").Position(), Vec3(200, 50, 0)), 0.01f);
    EXPECT_FALSE(logic->IsEnd());
    // The first step completes the half second exactly. The second goes on after the landing and
    // must not report it again.
    for (const float seconds : {0.375f, 1.0f}) logic->DoUpdate(seconds);
    EXPECT_EQ(landings, 1);
}

} // namespace
} // namespace Furrow

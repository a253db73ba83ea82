#include "Core/RewardAnimations/InventoryCounter.h"

#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/ItemConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/RewardAnimations/InventoryCounterHandlers.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"
#include "Core/RewardAnimations/RewardAnimationFeature.h"
#include "Engine/Ecs/World.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

class InventoryCounterTest : public ScreenTest {
protected:
    void Give(const ItemData& item) {
        Resolve<CharacterGameInventoryService>().AddSaveInventoryRequest(item);
        Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(item);
    }
    void FlyIn(const ItemData& item) {
        ProxyRewardAnimations::ShowGiveItems(item, {{400, 200, 0}, nullptr, PointSpaceType::Screen},
                                             Resolve<Ecs::World>());
    }
    static std::vector<Node*> Icons() { return Playtest::FindActive("FlightItem"); }
    static const std::string& Coins() { return On<Ui::Label>("CoinCounter/Count").Text(); }
};

TEST_F(InventoryCounterTest, TheNumberGlidesInWholeStepsToTheVisibleCount) {
    EXPECT_EQ(Coins(), "20");
    Resolve<CharacterGameInventoryService>().AddSaveInventoryRequest(Item("coin", 1000));
    Game.Wait(1);
    EXPECT_EQ(Coins(), "20");
    Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(Item("coin", 1000));
    Game.Wait(0.21);
    EXPECT_NEAR(std::stod(Coins()), 520, 100);
    EXPECT_EQ(Coins().find('.'), std::string::npos);
    Game.Wait(0.3);
    EXPECT_EQ(Coins(), "1020");
}

TEST_F(InventoryCounterTest, ACountThatNoFloatHoldsComesToRest) {
    for (const double count : {1e300, std::nan("")}) {
        Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(Item("coin", count));
        Game.Wait(1);
        EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
    }
}

TEST_F(InventoryCounterTest, TheSavedCountIsReadAgainOnlyWhenTheHandlerHearsOfAChange) {
    Node& node = Add(
        R"({"Components": {"Label": {}, "InventoryCounter": {"ItemCountText": "."}, "MainInventoryCounterHandler": {}}})");
    Resolve<Di::Container>().InjectTree(node);
    const auto shownAfter = [&](double seconds) {
        Game.Wait(seconds);
        return On<Ui::Label>("Added").Text();
    };
    EXPECT_EQ(shownAfter(0.1), "0");
    On<InventoryCounter>("Added").SetItemConfig(Item("coin", 0).Config);
    EXPECT_EQ(shownAfter(0.01), "20");
    Resolve<InventoryService>().AddToItem("coin", 5);
    EXPECT_EQ(shownAfter(1.1), "25");
    On<MainInventoryCounterHandler>("Added").SetAutoUpdate(false);
    Resolve<InventoryService>().AddToItem("coin", 5);
    EXPECT_EQ(shownAfter(1.1), "25");
}

TEST_F(InventoryCounterTest, IconsHoldTheNumberBackUntilTheyLandOnIt) {
    for (const auto& [count, icons] : {std::pair(3.0, 3u), std::pair(250.0, 10u), std::pair(0.5, 0u)}) {
        const std::string before = Coins();
        Give(Item("coin", count));
        FlyIn(Item("coin", count));
        Game.Wait(0.3);
        ASSERT_EQ(Icons().size(), icons);
        for (const Node* icon : Icons()) EXPECT_NEAR(glm::distance(icon->Position(), Vec3(400, 200, 0)), 95, 45.1);
        Game.Wait(0.65);
        for (const Node* icon : Icons())
            EXPECT_LT(glm::distance(icon->Position(), Find("CoinCounter/Icon").Position()), 50);
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(On<InventoryCounter>("CoinCounter").RewardAnimating());
        Game.Wait(1);
        EXPECT_TRUE(Icons().empty());
        EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
        EXPECT_EQ(std::floor(std::stod(Coins())), std::floor(Count("coin")));
    }
}

TEST_F(InventoryCounterTest, AnItemWithoutACounterGetsOneThatSlidesInForItsFlight) {
    FlyIn(Item("carrot", 2));
    Game.Wait(0.5);
    auto& frame = On<Ui::RectTransform>("SlidingCounter");
    EXPECT_GT(frame.ScreenRect().Min.x, 0);
    FlyIn(Item("carrot", 2));
    Game.Wait(2);
    EXPECT_EQ(Playtest::FindActive("SlidingCounter").size(), 1u);
    EXPECT_LT(frame.ScreenRect().Max().x, 0);
}

TEST_F(InventoryCounterTest, ACounterIsNotHeldBackForAnItemWithNoFlyingIcon) {
    const struct : ItemConfig {
    } iconless{};
    ProxyRewardAnimations::ShowGiveItems({&iconless, 5}, {}, On<InventoryCounter>("CoinCounter"),
                                         Resolve<Ecs::World>());
    Game.Wait(0.5);
    EXPECT_EQ(Coins(), "20");
    EXPECT_FALSE(On<InventoryCounter>("CoinCounter").RewardAnimating());
}

} // namespace
} // namespace Furrow

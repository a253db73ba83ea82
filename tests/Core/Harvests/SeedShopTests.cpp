/*
 * Opens the seed shop window and checks batch sizes, purchases and the order of the seeds on sale.
 * Purchases are observed through the service's signal as well as through the coins that remain.
 */
#include "Core/Harvests/SeedShops/SeedShopService.h"
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

using SeedShopTest = EconomyTest;

TEST_F(SeedShopTest, TheBatchIsWhatThePlayerCanPayForFromTwoToTen) {
    std::vector<int> purchases;
    const Subscription listener = Resolve<SeedShopService>().OnItemPurchased.Connect(
        [&](const std::string&, int count) { purchases.push_back(count); });
    // With the 20 at the start this makes 52 coins, at 4 for a seed. Ten cost 40 and leave 12,
    // enough for 3; two single seeds leave 4. The batch still reads x2, but it costs 8 and buys
    // nothing, and one last seed empties the purse.
    Give("coin", 32);
    Resolve<SeedShopWindowService>().ShowWindow();
    Play(R"(
        expect-text "Buy x10"
        tap carrot_seed/BuyMany
        within 1 expect-text "Buy x3"
        tap carrot_seed/BuyOne
        tap carrot_seed/BuyOne
        within 1 expect-text "Buy x2"
        tap carrot_seed/BuyMany
        tap carrot_seed/BuyOne
        tap carrot_seed/BuyOne
        within 1 expect-text "Owned : 15"
    )");
    EXPECT_THAT(purchases, testing::ElementsAre(10, 1, 1, 1));
    EXPECT_EQ(Count("coin"), 0);
    EXPECT_EQ(Visible("coin"), 0);
}

TEST_F(SeedShopTest, SeedsComeInTheOrderTheyUnlockAndStayLockedUntilThen) {
    Give("level", 2);
    Saved().InventoryState.ShowNewLevelCount = 2;
    Resolve<SeedShopWindowService>().ShowWindow();
    Play(R"(
        expect-visible tomato_seed/BuyOne
        expect-hidden wheat_seed/BuyOne
        expect-text "01:30"
    )");
    EXPECT_EQ(Find("SeedShopWindow").FindByPathEnd("tomato_seed", Inactive::Skip).at(0)->SiblingIndex(), 2);
}

class EvenSeedShopTest : public EconomyTest {
protected:
    EvenSeedShopTest()
        : EconomyTest(SharedContentWith("Items/Seeds/cabbage_seed", "\"UnlockLevel\": 2", "\"UnlockLevel\": 1")) {}
};

TEST_F(EvenSeedShopTest, OfTwoSeedsThatUnlockTogetherTheCheaperComesFirst) {
    Resolve<SeedShopWindowService>().ShowWindow();
    Game.Frame();
    const auto placeOf = [&](std::string_view id) {
        return Find("SeedShopWindow").FindByPathEnd(id, Inactive::Skip).at(0)->SiblingIndex();
    };
    EXPECT_LT(placeOf("carrot_seed"), placeOf("cabbage_seed"));
}

} // namespace

} // namespace Furrow

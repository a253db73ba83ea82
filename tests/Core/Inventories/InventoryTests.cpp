/*
 * Checks how item counts are kept, priced, scaled and shown. An inventory has two sides here: a
 * saved map that holds what is owned, and a temporary copy that holds what is visible and can be
 * spent. Tests change one side, run a frame and then read the counts and the tags that the change
 * left on the entity. The first test works on plain maps, while the others run in a started game
 * that begins with 20 coins.
 */
#include <limits>

#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/Price.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/Inventories/GameInventoryRequestsService.h"
#include "Core/Inventories/InventoryExtensions.h"
#include "Engine/Ecs/World.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

using InventoryTest = EconomyTest;

TEST(InventoryOperations, KeepsDebtsAndEmptyEntries) {
    ItemCounts counts{{"coin", 2}};
    // A withdrawal may pass zero: 2 - 3 leaves a debt of -1. Paying it back leaves an entry of 0
    // in the map, and at() would throw if that entry had been erased.
    InventoryOperationsUtils::Withdraw(counts, "coin", 3);
    EXPECT_EQ(counts.at("coin"), -1);
    InventoryOperationsUtils::AddToItem(counts, "coin", 1);
    EXPECT_EQ(counts.at("coin"), 0);

    counts = {{"gem", 0.9}, {"coin", 4}};
    // The answer is the part of the wish that can be met in whole items. Of 9 wanted coins 4 are
    // there, but 0.9 of a gem makes no whole gem, so the result is empty rather than 0.
    EXPECT_EQ(InventoryOperationsUtils::TryGetMaxEnough(counts, "gem", 3), std::nullopt);
    EXPECT_EQ(InventoryOperationsUtils::TryGetMaxEnough(counts, "coin", 9), 4);
}

TEST_F(InventoryTest, StartItemsComeOnce) {
    Give("coin", -5);
    // The second start must see that the start items were already given. Granting them again would
    // lift the 15 coins that are left and double the two seeds.
    Game.Restart();
    EXPECT_EQ(Count("coin"), 15);
    EXPECT_EQ(Visible("coin"), 15);
    EXPECT_EQ(Count("carrot_seed"), 2);
    EXPECT_EQ(Saved().StatisticState.MaxAmountSoftCurrency, 15);
}

TEST_F(InventoryTest, EachKindOfChangeTagsTheCharacterForOnePass) {
    const PackedEntity character = Inventory().Character();
    // This adds to the saved side alone, so the three gems are owned but cannot be spent yet:
    // HasEnough looks at the visible side and finds none.
    Resolve<InventoryService>().AddToItem("gem", 3);
    Game.Frame();
    EXPECT_TRUE(character.Has<SaveGameInventoryChangedTag>());
    EXPECT_FALSE(Inventory().WasTemporaryChanged());
    EXPECT_FALSE(Inventory().HasEnough(Item("gem", 1)));

    Inventory().AddTemporaryInventoryRequest(Item("gem", 3));
    Game.Frame();
    EXPECT_FALSE(character.Has<SaveGameInventoryChangedTag>());
    EXPECT_TRUE(Inventory().WasTemporaryChanged());
    // The tags last one pass. A frame without a new change clears them, so a system that reacts to
    // them has to run in the frame that sets them.
    Game.Frame();
    EXPECT_FALSE(Inventory().WasTemporaryChanged());
}

TEST_F(InventoryTest, ThePriceItemInShortestSupplyLimitsPurchases) {
    Give("gem", 5);
    constexpr int noLimit = std::numeric_limits<int>::max();
    // With 20 coins and 5 gems, 3 coins a piece allow 6 purchases and 2 gems a piece allow 2. The
    // smaller number wins in either order. An empty price or a zero count sets no limit, and 20 /
    // 1e-300 is far beyond an int, so it must end at the int maximum instead of overflowing.
    const std::pair<Price, int> cases[] = {{Price(), noLimit},
                                           {Price({Item("coin", 3)}), 6},
                                           {Price({Item("coin", 3), Item("gem", 2)}), 2},
                                           {Price({Item("gem", 2), Item("coin", 3)}), 2},
                                           {Price({Item("apple", 0)}), noLimit},
                                           {Price({Item("coin", 1e-300)}), noLimit}};
    for (const auto& [price, purchases] : cases) {
        EXPECT_EQ(price.GetMaxPossiblePurchases(Inventory()), purchases) << price.GetPriceText();
    }
}

TEST_F(InventoryTest, PriceTextsColourWhatIsShort) {
    const Price price({Item("coin", 20), Item("gem", 12345)});
    auto& assets = Resolve<AssetProvider>();
    EXPECT_EQ(price.GetPriceText(), R"(<sprite name="coin">20 <sprite name="gem">12.3K)");
    // The 20 coins cover the price exactly and keep the normal colour, while the missing gems take
    // the other one. The optional FF accepts colours written with or without alpha.
    EXPECT_THAT(price.ToStringWithColor(Inventory(), assets),
                testing::MatchesRegex(
                    "<color=#4A3222(FF)?><sprite name=.coin.>20</color> <color=#E02D1B(FF)?>.*12.3K</color>"));
    // Next to the current value the price is written in full, 12345 and not 12.3K.
    EXPECT_THAT(price.ToStringWithCurrentValueAndColor(Inventory(), assets), testing::EndsWith(">0</color>/12345"));
}

TEST_F(InventoryTest, WhatAMultiplierRoundsOffGoesIntoTheNextGrant) {
    std::vector<double> granted;
    for (int grant = 0; grant < 3; ++grant) {
        // Each grant is worth 1.25 coins. The first gives 1 and carries 0.25, the second has 1.5
        // and gives 2, which carries -0.5, and the third has 0.75 and gives 1. The carry can thus
        // be negative, and it passes between calls made for the same character.
        granted.push_back(
            InventoryExtensions::CountWithMultiplier(Item("coin", 1), 1.25, Inventory().Character()).Count);
    }
    EXPECT_THAT(granted, testing::ElementsAre(1, 2, 1));
}

TEST_F(InventoryTest, WithdrawingFromAListRoundsAndDropsWhatIsUsedUp) {
    std::vector<ItemData> items{Item("gem", 1), Item("coin", 5), Item("coin", 9)};
    // The first coin entry alone pays for the coins: 5 less 2.5 ends as 2, and the 9 stays. The
    // gem less 0.6 has no whole item left, so its entry goes. Apples are not in the list, and
    // taking one changes nothing.
    for (const ItemData& taken : {Item("coin", 2.5), Item("gem", 0.6), Item("apple", 1)}) {
        InventoryExtensions::Withdraw(items, taken);
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ToString(), "2 coin");
    EXPECT_EQ(items[1].ToString(), "9 coin");
}

TEST_F(InventoryTest, AnEntityWritesToItsOwnersMapAndShowsACopyOfIt) {
    ItemCounts saved{{"coin", 5}};
    Ecs::World& world = Resolve<Ecs::World>();
    const PackedEntity chest = world.Pack(world.NewEntity());
    GameInventoryFactory::RegisterGameInventory(chest, saved);
    Game.Frame();
    // Registering counts as a change of both sides, so both tags are there after the first frame.
    EXPECT_TRUE(chest.Has<SaveGameInventoryChangedTag>() && chest.Has<TemporaryGameInventoryChangedTag>());

    auto& requests = Resolve<GameInventoryRequestsService>();
    const GameInventory& inventory = chest.Get<GameInventory>();
    requests.AddSaveInventoryRequest(chest, Item("coin", 4));
    requests.WithdrawSaveInventoryRequest(chest, Item("coin", 2));
    Game.Frame();
    // The saved side went 5 + 4 - 2 = 7 in the caller's own map, while the visible copy still
    // holds the 5 it started with. That is why seven coins are enough for one check and not for
    // the other.
    EXPECT_EQ(saved.at("coin"), 7);
    EXPECT_TRUE(inventory.HasSaveEnough(Item("coin", 7)));
    EXPECT_FALSE(inventory.HasEnough(Item("coin", 7)));
    EXPECT_TRUE(chest.Has<SaveGameInventoryChangedTag>());
    EXPECT_TRUE(inventory.HasAnyTemporaryItems);

    requests.WithdrawTemporaryInventoryRequest(chest, Item("coin", 4.5));
    Game.Frame();
    EXPECT_FALSE(inventory.HasAnyTemporaryItems) << "Half a coin is none";
}

TEST_F(InventoryTest, OddCountsInASaveStayThereAndHarmNothing) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // The three levels are a negative number, one far outside the range of int, and NaN, for which
    // every ordered comparison is false. The huge experience must stay unspent with each of them.
    for (const double level : {-2e9, 1e300, notANumber}) {
        Saved().InventoryState.ItemsByIds = {{"level", level}, {"exp", 1e300}, {"coin", -7}, {"turnip", 3}};
        Saved().InventoryState.ShowNewLevelCount = -5;
        Game.Restart();
        Game.Wait(0.5);
        EXPECT_EQ(Count("exp"), 1e300) << level;
        EXPECT_EQ(Count("coin"), -7);
        // Read from the saved map itself. The level is only printed, because NaN does not even
        // equal itself.
        EXPECT_EQ(Saved().InventoryState.ItemsByIds.at("turnip"), 3);
    }
}

} // namespace

} // namespace Furrow

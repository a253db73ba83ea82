/*
 * Follows goods from the player to a stand, through timed sales into its cash box, and back to the
 * player as coins. The fixture starts the game, and its helpers stock the stand and collect the
 * profit through the same services the game uses. Inventories keep a saved count beside the one
 * that follows items in flight, and many checks depend on the difference between them. Others
 * restart, damage the save or destroy the stand midway to see that the sums still hold.
 */
#include "Common/Ecs/EntityRecords.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/CollectingProfitSystems.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProxyProductStandService.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

class ProductStandTest : public EconomyTest {
protected:
    void SetUp() override {
        Game.Start();
        // At the last level no reward of coins gets in the way of the sums.
        Give("level", 100);
        Saved().InventoryState.ShowNewLevelCount = 100;
    }

    // Looked up on every call, so the helpers built on it also find the right stand after a
    // restart.
    ProductStand& Stand() { return EntityOf("Stand1").Get<ProductStand>(); }
    GameInventory& Goods() { return Stand().InputEntity.Get<GameInventory>(); }
    GameInventory& Cash() { return Stand().OutputEntity.Get<GameInventory>(); }
    const ProductConfig& Product(const std::string& id) {
        // The cast is to a reference, so an id that is not a product throws instead of giving
        // null.
        return dynamic_cast<const ProductConfig&>(*Item(id, 1).Config);
    }

    void Stock(const std::string& id) {
        Resolve<ProxyProductStandService>().StartAddingProducts(EntityOf("Stand1"), Inventory().Character(),
                                                                Product(id));
    }

    void Collect() {
        // Does nothing while no collection can start, which lets tests call it at arbitrary
        // moments.
        if (ProfitCollection::CanStart(Stand().OutputEntity))
            ProfitCollection::Start(Stand().OutputEntity, Inventory().Character());
    }
};

TEST_F(ProductStandTest, TakesWholeUnitsOfOneProductUpToItsCapacity) {
    // Only whole units go, so 2 of the 2.6 are stocked. The save holds them at once, while the
    // other count stays 0 until they land.
    Give("carrot", 2.6);
    Give("tomato", 5);
    Stock("carrot");
    EXPECT_EQ(Goods().GetSaveItemsCount("carrot"), 2);
    EXPECT_EQ(Goods().GetMaxItemsCount("carrot"), 0);
    Game.Wait(0.3);
    Stock("tomato");
    EXPECT_EQ(Count("tomato"), 5);

    Give("carrot", 100);
    Stock("carrot");
    EXPECT_EQ(Goods().GetSaveItemsCount("carrot"), Stand().ProductsCapacity);
    // Experience is given for each unit listed, with the first 2 included and the carrots beyond
    // the capacity left out.
    EXPECT_EQ(Count("exp"), Stand().ProductsCapacity * Product("carrot").ListingForSaleExp);

    // The selection is dropped when the last unit is sold, and only then is a different product
    // accepted.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Stand().SelectProduct; }, 60));
    EXPECT_EQ(Visible("exp"), Count("exp"));
    EXPECT_FALSE(Playtest::IsVisible("Stand1/PriceBoard"));
    Stock("tomato");
    EXPECT_EQ(Count("tomato"), 0);
}

TEST_F(ProductStandTest, SellsOneUnitInEachInterval) {
    Give("carrot", 5);
    Stock("carrot");
    // Nothing is sold before it has landed on the stand.
    Game.Wait(Stand().SellProductTime + 0.05);
    EXPECT_EQ(Goods().GetSaveItemsCount("carrot"), 5);
    ASSERT_TRUE(Game.WaitUntil([&] { return Goods().GetSaveItemsCount("carrot") == 4; }, 10));
    // Starts right after the first sale. Two more fall within 2.5 intervals, so 4 becomes 2, and
    // the half interval keeps the check away from the moment of a sale.
    Game.Wait(2.5 * Stand().SellProductTime);
    EXPECT_EQ(Goods().GetSaveItemsCount("carrot"), 2);
}

TEST_F(ProductStandTest, SaysWhyItTakesNoMore) {
    // Or a sale would make room.
    Stand().SellProductTime = 1000;
    Give("carrot", Stand().ProductsCapacity);
    // The tomato cannot join the carrots, so the stand reports no products although the player
    // holds one. A single further carrot would fit by kind but not by room, and the reason changes
    // to a full stand.
    Give("tomato", 1);
    Stock("carrot");
    Play("walk-to Stand1\nwithin 1 expect-text \"No products\"\nexpect-hidden PickItem");
    Give("carrot", 1);
    Play("within 1 expect-text \"Stand full\"");
}

TEST_F(ProductStandTest, OffersThePickedProductAndThenTheDearest) {
    auto& choice = Resolve<AddProductToStandService>();
    for (const char* id : {"carrot", "cabbage", "pumpkin"}) Give(id, 1);
    EXPECT_EQ(choice.GetProductConfig(ProductStandType::Small), &Product("cabbage"));
    EXPECT_EQ(choice.GetProductConfig(ProductStandType::Medium), nullptr);
    choice.SelectProduct(Product("carrot"), ProductStandType::Small);
    EXPECT_EQ(choice.GetProductConfig(ProductStandType::Small), &Product("carrot"));
    // With the picked product used up, the choice falls back to the dearest one, the cabbage.
    Give("carrot", -1);
    EXPECT_EQ(choice.GetProductConfig(ProductStandType::Small), &Product("cabbage"));
}

TEST_F(ProductStandTest, ARestartAtAnyMomentGivesNothingTwiceAndLosesNothing) {
    Give("cabbage", 4);
    Stock("cabbage");
    // In the stocking, in a sale, with coins in the air, and in the collection.
    for (const double seconds : {0.1, 0.7, 1.7, 3.2}) {
        Game.Wait(seconds);
        Collect();
        // Long enough for a collection to begin, and short enough for the restart to cut into it.
        Game.Wait(0.15);
        Game.Restart();
    }
    ASSERT_TRUE(Game.WaitUntil([&] { return !Stand().SelectProduct; }, 10));
    Game.Wait(2);
    Collect();
    Game.Wait(5);
    // The player starts with 20 coins and each of the 4 cabbages sells for 11, which makes 64. A
    // payment lost or repeated at one of the restarts would change the sum.
    EXPECT_EQ(Count("coin"), 20 + 4 * 11);
    EXPECT_EQ(Visible("coin"), 20 + 4 * 11);
    EXPECT_EQ(Count("exp"), 4 * Product("cabbage").ListingForSaleExp);
    EXPECT_EQ(Cash().GetSaveItemsCount("coin"), 0);
    EXPECT_EQ(Find("Stand1/Goods").ChildCount() + Find("Stand1/CashBox/Coins").ChildCount(), 0);
}

TEST_F(ProductStandTest, ACashBoxWithoutAPilePaysInGrowingSteps) {
    // Without the view of a pile, collecting pays straight from the count instead of piece by
    // piece.
    Stand().OutputEntity.Del<InventoryRealStackView>();
    // Both counts are filled, as if the coins had been earned and had already landed.
    Cash().AddToSave(Item("coin", 137));
    Cash().AddToTemporary(Item("coin", 137));
    Game.Frame();
    Collect();
    std::vector<double> payments;
    while (Stand().OutputEntity.Has<CollectingProfit>() && payments.size() < 20) {
        const double before = Count("coin");
        Game.Frame();
        if (Count("coin") != before) payments.push_back(Count("coin") - before);
    }
    // After the hundred the steps start again from one.
    EXPECT_THAT(payments, testing::ElementsAre(1, 1, 1, 1, 1, 10, 10, 10, 100, 1, 1));
}

TEST_F(ProductStandTest, AFewCoinsInThePileComeAtTheLeastSpeedAndManyWithinTheTargetTime) {
    Give("cabbage", 2);
    Stock("cabbage");
    ASSERT_TRUE(Game.WaitUntil([&] { return !Stand().SelectProduct; }, 10));
    Game.Wait(2);
    const auto& output = Stand().OutputEntity.Get<ProductStandOutput>();
    const auto pieces = static_cast<float>(Stand().OutputEntity.Get<InventoryRealStackView>().PieceCount());
    // Guards the premise: spreading so few pieces over the target time would need less than the
    // least speed, so that speed has to apply.
    ASSERT_LT(pieces, output.MinProfitCollectionSpeed * output.TargetProfitCollectionTime);
    Collect();
    EXPECT_EQ(Stand().OutputEntity.Get<CollectingProfitFromRealView>().CurrentSpeed, output.MinProfitCollectionSpeed);
    EXPECT_TRUE(Game.WaitUntil([&] { return Cash().GetSaveItemsCount("coin") == 0; },
                               pieces / output.MinProfitCollectionSpeed + 0.1));

    // Sales without a pause build up a large pile quickly. Its collection is then held to the
    // target time, however many pieces it has.
    Stand().SellProductTime = 0;
    Give("cabbage", Stand().ProductsCapacity);
    Stock("cabbage");
    ASSERT_TRUE(Game.WaitUntil([&] { return !Stand().SelectProduct; }, 10));
    Game.Wait(3);
    Collect();
    ASSERT_TRUE(Stand().OutputEntity.Has<CollectingProfitFromRealView>());
    EXPECT_TRUE(
        Game.WaitUntil([&] { return Cash().GetSaveItemsCount("coin") == 0; }, output.TargetProfitCollectionTime + 0.1));
}

TEST_F(ProductStandTest, AnOddSaveLeavesAWorkingStand) {
    *Stand().State = {};
    // The stand cannot sell this id, so no product is selected after loading, but its 3 units stay
    // in the save.
    Stand().State->ProductId = "turnip";
    Stand().State->InputItemsByIds = {{"turnip", 3}, {"tomato", -2}};
    Stand().State->OutputItemsByIds = {{"coin", 1e15}, {"gem", std::nan("")}};
    Game.Restart();
    EXPECT_EQ(Stand().SelectProduct, nullptr);
    EXPECT_EQ(Goods().GetSaveItemsCount("turnip"), 3);

    Give("carrot", 1);
    Stock("carrot");
    Game.Wait(6);
    Collect();
    Game.Wait(6);
    // The player's 20 coins, the huge saved sum and 3 for the carrot. A double still holds whole
    // numbers of this size exactly, so the comparison can be strict.
    EXPECT_EQ(Visible("coin"), 20 + 1e15 + 3);
    EXPECT_EQ(Cash().GetSaveItemsCount("coin"), 0);
}

TEST_F(ProductStandTest, TakesItsGoodsAndItsCashBoxWithItWhenItGoes) {
    Give("carrot", 9);
    Stock("carrot");
    // A carrot brings 3 coins, so more than 3 means at least two sales. The stand then has cash as
    // well as unsold goods when it is destroyed.
    ASSERT_TRUE(Game.WaitUntil([&] { return Cash().GetSaveItemsCount("coin") > 3; }, 10));
    EntityOf("Stand1").GetOrCreate<Destroy>();
    Game.Wait(3);
    EXPECT_TRUE(Ecs::Filter<Inc<FlightItem>>(Resolve<Ecs::World>()).IsEmpty());
    // The one inventory left is the player's; those for goods and cash went with the stand.
    EXPECT_EQ(Ecs::Filter<Inc<GameInventory>>(Resolve<Ecs::World>()).Count(), 1);
}

} // namespace

} // namespace Furrow

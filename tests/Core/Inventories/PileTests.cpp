/*
 * Covers the piles that show an inventory as pieces lying in slots. The first test fixes the order
 * in which cells fill. PileTest then ties a new entity's inventory to a coin pile of the scene,
 * changes the visible counts, runs a frame and looks at the pieces, their places and their saved
 * state. The last test works out slot positions for layers of different sizes.
 */
#include "Common/Save/EntitySaveStates.h"
#include "Common/Views/ViewStagesData.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Core/Inventories/Piles/InventoryStackFactory.h"
#include "Core/Inventories/Piles/Pile.h"
#include "Support/EconomyTest.h"
#include "Support/ScreenTest.h"

namespace Furrow {

namespace {

std::string FillOrderText(Vec2Int size, PileFillOrder order) {
    std::string text;
    // Writes each cell as its x and y digits and a space, which is unambiguous while both are
    // below ten.
    for (const Vec2Int& cell : PileCellsInOrder(size, order)) text += fmt::format("{}{} ", cell.x, cell.y);
    return text;
}

TEST(PileFillOrders, GiveTheirCellsInOrder) {
    using Order = PileFillOrder;
    // Manhattan rings put the sides of a 3 by 3 grid, at distance 1, before the corners at 2. In
    // Euclidean rings the corners, at about 1.41, share a ring with the sides, and ties go by x
    // and then y. The 5 by 3 spiral runs past the grid's short side: steps that fall outside are
    // left out, so 42 is followed by 02. Rows and columns from the centre take the middle line
    // first and then the lower neighbour.
    const std::tuple<Order, Vec2Int, const char*> cases[] = {
        {Order::ManhattanRings, {3, 3}, "11 01 10 12 21 00 02 20 22 "},
        {Order::ManhattanRings, {3, 2}, "10 11 00 01 20 21 "},
        {Order::EuclideanRings, {3, 3}, "11 00 01 02 10 12 20 21 22 "},
        {Order::EuclideanRings, {3, 2}, "10 11 00 01 20 21 "},
        {Order::Spiral, {3, 3}, "11 21 22 12 02 01 00 10 20 "},
        {Order::Spiral, {2, 2}, "11 01 00 10 "},
        {Order::Spiral, {5, 3}, "21 31 32 22 12 11 10 20 30 40 41 42 02 01 00 "},
        {Order::RowsFromCenter, {3, 3}, "01 11 21 00 10 20 02 12 22 "},
        {Order::ColumnsFromCenter, {4, 2}, "20 21 10 11 30 31 00 01 "},
        {Order::RowsFromStart, {3, 2}, "00 10 20 01 11 21 "}};
    for (const auto& [order, size, cells] : cases) EXPECT_EQ(FillOrderText(size, order), cells) << EnumName(order);
}

class PileTest : public EconomyTest {
protected:
    void SetUp() override {
        // The game has to run first, since the world, the factory and the scene's pile come from
        // it. The inventory is registered before the stack that shows it.
        Game.Start();
        Ecs::World& world = Resolve<Ecs::World>();
        Owner = world.Pack(world.NewEntity());
        GameInventoryFactory::RegisterGameInventory(Owner, Counts);
        Resolve<InventoryStackFactory>().RegisterStack(Owner, *Find("Stand1/CashBox/Coins").GetComponent<Pile>(),
                                                       &State);
    }

    InventoryRealStackView& View() { return Owner.Get<InventoryRealStackView>(); }

    /// What each piece is worth once the visible count has changed by so much.
    std::vector<double> After(const std::string& id, double change) {
        // Only the visible side changes here; the Counts map is not touched.
        Owner.Get<GameInventory>().AddToTemporary(Item(id, change));
        Game.Frame();
        std::vector<double> counts;
        for (const auto& piece : View().TempItems) {
            // The number of pieces read so far is the index of this one, so pieces must fill the
            // slots from 0 without gaps.
            const Vec3 slot = View().GetItemPositionByIndex(static_cast<int>(counts.size()));
            EXPECT_LT(glm::distance(piece.Transform->Position(), slot), 1e-4f);
            counts.push_back(piece.ItemData.Count);
        }
        // A piece that was used up must not leave its node behind in the holder.
        EXPECT_EQ(View().Pile->Holder().ChildCount(), View().PieceCount());
        return counts;
    }

    // The owner's saved map, which stays empty in these tests.
    ItemCounts Counts;
    // Handed to the stack by address, so a test can fill it before the first frame and read it
    // back afterwards.
    InventoryRealStackViewState State;
    PackedEntity Owner;
};

TEST_F(PileTest, TheOldestPiecesGoFirstAndTheGapsClose) {
    using testing::ElementsAre;
    EXPECT_THAT(After("gem", 1), ElementsAre(1));
    // A piece holds at most 10 coins, so 24 become 10, 10 and 4.
    EXPECT_THAT(After("coin", 24), ElementsAre(1, 10, 10, 4));
    EXPECT_THAT(After("coin", -3), ElementsAre(1, 7, 10, 4));
    // The oldest coin piece gives its 7 and vanishes, and the next gives the other 2. The later
    // pieces move up.
    EXPECT_THAT(After("coin", -9), ElementsAre(1, 8, 4));
    EXPECT_THAT(State.Items, ElementsAre(std::pair("gem", 1), std::pair("coin", 8), std::pair("coin", 4)));
    // Taking 20 from 12 leaves a debt of 8 and no coin piece. The 10 coins that follow pay the
    // debt first, so a piece of 2 appears.
    EXPECT_THAT(After("coin", -20), ElementsAre(1));
    EXPECT_THAT(After("coin", 10), ElementsAre(1, 2));
}

TEST_F(PileTest, SavedPiecesComeBackAsTheyWere) {
    // No frame has run since SetUp, so the stack still meets this state as a loaded one. Of 6
    // visible coins the saved pieces cover 3 + 2, and a new piece takes the last. The turnip has
    // no visible count and is dropped.
    State.Items = {{"coin", 3}, {"turnip", 1}, {"coin", 2}};
    EXPECT_THAT(After("coin", 6), testing::ElementsAre(3, 2, 1));
}

TEST_F(PileTest, AFullLayerStartsTheNext) {
    const Pile& pile = *View().Pile;
    // A layer of this pile has nine slots, so slot 9 lies straight above slot 0, while slot 8 is
    // still on the floor.
    const Vec3 rise = pile.GetLocalPositionByIndex(9) - pile.GetLocalPositionByIndex(0);
    EXPECT_GT(rise.y, 0);
    EXPECT_EQ(Vec2(rise.x, rise.z), Vec2());
    EXPECT_EQ(pile.GetLocalPositionByIndex(8).y, 0);
    EXPECT_LT(pile.GetPositionByIndex(5000).y, 1.5f) << "a cash box that is never emptied stays under the awning";
}

TEST_F(PileTest, StagesFollowTheSumOfTheVisibleCounts) {
    Node& few = Node::Create("Few");
    Node& many = Node::Create("Many");
    // A second stack on the same owner. The sum over all items picks one stage: 3 gems reach the
    // threshold of 1, and 3 more coins make 6 and pass 5, which switches the first stage off.
    Resolve<InventoryStackFactory>().RegisterStack(
        Owner, {.ActivateRuleType = ViewStageActivateRuleType::ByAbsoluteValue, .StageDatas = {{1, few}, {5, many}}});
    After("gem", 3);
    EXPECT_TRUE(few.ActiveSelf() && !many.ActiveSelf());
    After("coin", 3);
    EXPECT_TRUE(!few.ActiveSelf() && many.ActiveSelf());
}

using PileLayout = ScreenTest;

TEST_F(PileLayout, EachLayerIsCentredAndTheLastSizeRepeats) {
    Add(R"({"Components": {"Pile": {"GridSize": [[3, 2], [2, 1]], "Offset": [2, 4], "Height": 3,
                                    "FillOrder": "RowsFromStart"}}})");
    // The first layer has 6 slots around the centre, 2 apart in x and 4 in z. Slot 6 opens the 2
    // by 1 layer at height 3. That size then repeats: slot 11 is 5 slots further, two layers up
    // and one slot in, so its height is 3 * 3 = 9.
    const std::pair<int, Vec3> slots[] = {{0, {-2, 0, -2}}, {5, {2, 0, 2}}, {6, {-1, 3, 0}}, {11, {1, 9, 0}}};
    for (const auto& [index, place] : slots)
        EXPECT_EQ(On<Pile>("Added").GetLocalPositionByIndex(index), place) << index;
}

} // namespace

} // namespace Furrow

/*
 * Follows items on their way to an inventory, from launch to landing. Send starts a flight with
 * one of three movement laws, and the tests advance game time and compare positions, the held
 * Count and the Visible amount. The two amounts differ on purpose: a drop is credited to Count
 * before it flies, and a landing raises just Visible. The last test checks that content with
 * values that would keep a flight or a split from ending is refused on loading.
 */
#include "Common/Ecs/EcsFactory.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/FlightItems/FlightItemsFactory.h"
#include "Common/FlightItems/FlightMovementData.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/Loot/DroppedItem.h"
#include "Core/Loot/DropsFactory.h"
#include "Engine/Ecs/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/GameRun.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

class FlightTest : public EconomyTest {
protected:
    // Equal speed limits leave no room for chance: the 4 units from the start point to a target at
    // the origin take the parabola 1 s, with its peak of 1 at half time.
    FlightTest() {
        Parabola.AvgSpeedMin = Parabola.AvgSpeedMax = 4;
        Parabola.MoveHeight = 1;
        Parabola.HeightCurve = Animation::Curve({{0, 0}, {0.5f, 1}, {1, 0}});
        Relative.Time = 1;
        Relative.RelativeSpeedCurve = Animation::Curve::Linear(0.9f, 1);
        Vacuum.Speed = 4;
        Vacuum.AngularSpeed = 300;
    }

    PackedEntity Send(const IFlightItemMovementData& movement, Node& target, int exp = 0) {
        // The flight gets a pointer to the movement data. The fixture's fields outlast the
        // flights, which a local of the caller might not.
        return Resolve<FlightItemsFactory>().Create({.ItemData = Item("gem", 1),
                                                     .Exp = exp,
                                                     .MovementData = &movement,
                                                     .StartPoint = {4, 0, 0},
                                                     .EndDummy = target,
                                                     .To = Inventory().Character()});
    }

    ParabolaMovementData Parabola;
    RelativeMovementData Relative;
    VacuumObjectMovementData Vacuum;
};

TEST_F(FlightTest, AParabolaPeaksHalfWayAndBringsItsExperience) {
    const PackedEntity flight = Send(Parabola, Node::Create("Target"), 5);
    Game.Wait(0.5);
    EXPECT_LT(glm::distance(EcsFactory::NodeOf(flight)->Position(), Vec3(2, 1, 0)), 0.1f);
    EXPECT_EQ(Visible("gem"), 0);

    Game.Wait(0.7);
    EXPECT_FALSE(flight.IsValid());
    EXPECT_EQ(Visible("gem"), 1);
    EXPECT_EQ(Visible("exp"), 5);
    // Landing raises the visible experience only; the held count is left to whoever starts the
    // flight.
    EXPECT_EQ(Count("exp"), 0);
    EXPECT_TRUE(Playtest::SeesText("+5"));
}

TEST_F(FlightTest, EveryKindLandsAfterAPauseAndWithoutItsTarget) {
    Node& target = Node::Create("Target");
    const PackedEntity flights[] = {Send(Parabola, target), Send(Relative, target), Send(Vacuum, target)};
    // With time stopped, frames go on with a step of zero. Positions must stay finite, so no law
    // may divide by that step.
    Time::SetScale(0);
    Game.Wait(0.2);
    EXPECT_EQ(Inventory().Character().Get<WaitFlightItems>().Count, 3);
    for (const PackedEntity& flight : flights) EXPECT_TRUE(Math::IsFinite(EcsFactory::NodeOf(flight)->Position()));

    // The flights lose their target in mid-air and still have to land, or the receiver would keep
    // waiting for them.
    target.Destroy();
    Time::SetScale(1);
    Game.Wait(1.5);
    EXPECT_EQ(Visible("gem"), 3);
    // The component counts the flights under way and is removed with the last of them, not left at
    // 0.
    EXPECT_FALSE(Inventory().Character().Has<WaitFlightItems>());
    for (const PackedEntity& flight : flights) EXPECT_FALSE(flight.IsValid());
}

TEST_F(FlightTest, OneFrameOfEachKindFollowsItsLaw) {
    Node& target = Node::Create("Target");
    Parabola.ScaleMaxDistance = 1;
    // To the power of the frame rate, this leaves half of the way.
    Relative.RelativeSpeedCurve = Animation::Curve::Constant(std::pow(0.5f, 1.0f / 60));
    // One frame brings the item 60 / 60 = 1 unit closer and turns it by 90 degrees. From (4, 0, 0)
    // the distance shrinks to 3 and the quarter turn puts it at (0, 3, 0).
    Vacuum.Speed = 60;
    Vacuum.AngularSpeed = 90 * 60;
    const Node& thrown = *EcsFactory::NodeOf(Send(Parabola, target));
    const Node& eased = *EcsFactory::NodeOf(Send(Relative, target));
    const Node& sucked = *EcsFactory::NodeOf(Send(Vacuum, target));
    Game.Frame();
    // Dividing by the scale of the other flight cancels what both have in common and leaves the
    // effect of ScaleMaxDistance.
    EXPECT_NEAR(thrown.LocalScale().x / eased.LocalScale().x, 0.2, 1e-4);
    EXPECT_LT(glm::distance(eased.Position(), Vec3(2, 0, 0)), 0.01f);
    EXPECT_LT(glm::distance(sucked.Position(), Vec3(0, 3, 0)), 0.01f);
}

TEST_F(FlightTest, AFlightToAReceiverThatHasGoneJustEnds) {
    ItemCounts saved;
    Ecs::World& world = Resolve<Ecs::World>();
    const PackedEntity receiver = world.Pack(world.NewEntity());
    GameInventoryFactory::RegisterGameInventory(receiver, saved);
    const PackedEntity flight = Resolve<FlightItemsFactory>().Create(
        {.ItemData = Item("gem", 1), .MovementData = &Parabola, .EndDummy = Node::Create("Target"), .To = receiver});
    receiver.GetOrCreate<Destroy>();
    Game.Wait(0.1);
    EXPECT_FALSE(receiver.IsValid());
    EXPECT_FALSE(flight.IsValid());
}

TEST_F(FlightTest, ADropWaitsAndIsThenCreditedOnceWhateverItsColliders) {
    const Vec3 player = Playtest::PlayerBody(Game)->Position();
    Resolve<DropsFactory>().Create({.ItemData = Item("apple", 2), .StartPoint = player + Vec3(3, 1, 0)});
    // Lies 11 units away without a push, out of the player's reach, and so is never credited.
    Resolve<DropsFactory>().Create({.ItemData = Item("gem", 1), .StartPoint = player + Vec3(0, 1, 11), .Force = 0});
    // A second collider can touch the player separately. The pick-up must still count once, giving
    // 2 apples and not 4.
    Find("apple").AddComponent<Physics::SphereCollider>();
    Game.Wait(0.5);
    EXPECT_EQ(Count("apple"), 0);

    ASSERT_TRUE(Game.WaitUntil([&] { return Count("apple") > 0; }, 2));
    // Already held but still flying, so not yet shown.
    EXPECT_EQ(Visible("apple"), 0);
    Game.Wait(2);
    EXPECT_EQ(Count("apple"), 2);
    EXPECT_EQ(Visible("apple"), 2);
    EXPECT_FALSE(Playtest::IsVisible("apple"));
    EXPECT_EQ(Count("gem"), 0);
}

TEST(FlightContent, ValuesThatCouldNeverEndAreRefused) {
    // A speed of 0 never covers the distance, and pieces of 0 never use up an amount. Either speed
    // limit can be the bad one, hence the pairs 0 to 5 and 5 to -1; the last case leaves Speed out
    // altogether.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Type": "ItemConfig", "Id": "crumb", "MaxSplitItemValue": 0})", "MaxSplitItemValue must be"},
        {R"({"Type": "FlightItemsConfig",
             "AddToStandMovementData": {"Type": "ParabolaMovementData", "AvgSpeedMin": 0, "AvgSpeedMax": 5}})",
         "AvgSpeedMax must be above 0"},
        {R"({"Type": "FlightItemsConfig",
             "AddToStandMovementData": {"Type": "ParabolaMovementData", "AvgSpeedMin": 5, "AvgSpeedMax": -1}})",
         "AvgSpeedMax must be above 0"},
        {R"({"Type": "FlightItemsConfig", "CollectItemMovementData": {"Type": "VacuumObjectMovementData"}})",
         "Speed must be above 0"}};
    for (const auto& [text, reason] : cases) {
        // A plain pointer for the lambda to capture, as capturing a structured binding isn't
        // accepted by every compiler.
        const char* const content = text;
        EXPECT_THAT(
            [content] {
                LoadGameContent({{"Bad", content}});
            },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)))
            << text;
    }
}

} // namespace

} // namespace Furrow

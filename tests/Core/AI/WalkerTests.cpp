/*
 * Runs the farm and watches its villagers and hens through the name of the behaviour each brain
 * has current. Most tests wait for a known behaviour and then compare the order of those that
 * follow, or hide and show a walker to see where it resumes. One fixture swaps in a hen with
 * made-up scores to pin down how ties are settled, and the last test lets everyone walk for ten
 * minutes of game time while checking for collisions and stalls.
 */
#include <gmock/gmock.h>

#include "Core/AI/AIAgentMovement.h"
#include "Core/AI/AIBrain.h"
#include "Core/AI/AIRoaming.h"
#include "Core/AI/Zones.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/Physics.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

class WalkerTest : public FarmTest {
protected:
    using FarmTest::FarmTest;
    void SetUp() override { Game.Start(); }

    static std::string_view Doing(PackedEntity walker) {
        const AIBehaviour* current = walker.Get<AIBrain>().CurrentBehavior;
        // An empty name means that no behaviour is running, as for a hidden walker.
        return current ? current->Name() : "";
    }

    /// The next so many behaviours, with one that repeats counted once.
    std::vector<std::string_view> Watch(PackedEntity walker, std::size_t count) {
        std::vector<std::string_view> seen;
        const auto note = [&] {
            // Gaps without a behaviour are skipped, and a name is added only when it differs from
            // the last one noted.
            if (!Doing(walker).empty() && (seen.empty() || seen.back() != Doing(walker))) seen.push_back(Doing(walker));
            return seen.size() == count;
        };
        // If time runs out, the list is shorter than asked for, and the caller's comparison fails.
        Game.WaitUntil(note, 120);
        return seen;
    }
};

TEST_F(WalkerTest, AVillagerWavesOnceAndThenGoesFromWaypointToWaypoint) {
    const PackedEntity farmer = EntityOf("Farmer");
    EXPECT_EQ(Doing(farmer), "Appearance");
    ASSERT_TRUE(Game.WaitUntil([&] { return Doing(farmer) == "PursuitWaypoint"; }, 10));
    EXPECT_THAT(Watch(farmer, 4), ElementsAre("PursuitWaypoint", "RoamingWait", "PursuitWaypoint", "RoamingWait"));

    // Leaves the farmer time to turn the way the waypoint faces.
    Game.Wait(2);
    const auto& roaming = farmer.Get<AIRoaming>();
    EXPECT_NE(roaming.CurrentWaypoint.Get(), roaming.LastWaypoint.Get());
    EXPECT_LT(Math::Angle(Find("Farmer").Forward(), roaming.CurrentWaypoint->Forward()), 6);

    // Each walk leads somewhere else.
    int walks = 0;
    // Starting as walking keeps a walk already under way from being counted; what counts is the
    // change from not walking to walking.
    bool wasWalking = true;
    bool cameBack = false;
    Game.WaitUntil(
        [&] {
            // Checked on each call, as the match might last only a moment. An unset last waypoint
            // is ruled out first.
            cameBack |= roaming.LastWaypoint && roaming.LastWaypoint == roaming.CurrentWaypoint;
            const bool walking = Doing(farmer) == "PursuitWaypoint";
            walks += walking && !wasWalking;
            wasWalking = walking;
            return walks == 8;
        },
        400);
    EXPECT_EQ(walks, 8);
    EXPECT_FALSE(cameBack);
}

TEST_F(WalkerTest, EachHenOfOneTemplateTakesItsOwnTurnsAtWalkingAndPecking) {
    for (const char* name : {"Hen1", "Hen3"}) {
        const PackedEntity hen = EntityOf(name);
        // Starting from a known behaviour makes the order that follows predictable.
        ASSERT_TRUE(Game.WaitUntil([&] { return Doing(hen) == "Wait"; }, 20));
        EXPECT_THAT(Watch(hen, 4), ElementsAre("Wait", "PatrollingZone", "Wait", "PatrollingZone"));
    }
}

TEST_F(WalkerTest, AHiddenWalkerStopsAndPlaysAgainOnlyWhatWasCutShort) {
    Node& node = Find("Farmer");
    const PackedEntity farmer = EntityOf("Farmer");
    // The frame after each switch lets the brain notice it. While hidden, the walker must have
    // neither a behaviour nor a path.
    const auto hide = [&] {
        node.SetActive(false);
        Game.Frame();
        EXPECT_EQ(Doing(farmer), "");
        EXPECT_FALSE(node.GetComponent<Navigation::PathAgent>()->HasPath());
        node.SetActive(true);
        Game.Frame();
    };
    // The first hiding interrupts the greeting, so it starts over.
    hide();
    EXPECT_EQ(Doing(farmer), "Appearance");
    // Having a movement target shows that the greeting is done, so the second hiding must not
    // bring it back.
    ASSERT_TRUE(Game.WaitUntil([&] { return farmer.Has<AIMovementTarget>(); }, 10));
    hide();
    EXPECT_EQ(Doing(farmer), "Wait");
}

TEST_F(WalkerTest, WithOneWaypointLeftAVillagerGoesThereAndStays) {
    for (const auto& waypoint : Find("Waypoints").Children()) waypoint->SetActive(waypoint->Name() == "Stall1");
    // The other villagers are switched off so that none of them takes the one waypoint left.
    for (const char* other : {"Gardener", "Grandpa", "Baker"}) Find(other).SetActive(false);
    Game.Wait(40);
    EXPECT_LT(glm::distance(Find("Farmer").Position(), Find("Stall1").Position()), 1);
    EXPECT_FALSE(EntityOf("Farmer").Get<AIRoaming>().CheckWaypointAvailable());
}

TEST(ZoneTest, RandomPointsFillTheShapeAndStayInIt) {
    CircleZoneData circle;
    circle.Radius = 3;
    RectangleZoneData rectangle;
    rectangle.Width = 2;
    rectangle.Height = 8;
    const Vec3 center(10, 1, -20);
    // The second value is how far the shape reaches from its centre: the radius of 3 for the
    // circle, half of 2 by 8 for the rectangle.
    const std::pair<const ZoneData*, Vec3> shapes[] = {{&circle, {3, 0, 3}}, {&rectangle, {1, 0, 4}}};
    for (const auto& [data, reach] : shapes) {
        const auto zone = data->Create(center);
        // The box starts as a point and grows with each draw. Its corners must end up close to the
        // shape's limits, which rules out both points outside them and edges that are never
        // reached.
        Bounds seen{center, center};
        for (int draw = 0; draw < 5000; ++draw) seen.Encapsulate(zone->GetRandomPosition());
        EXPECT_LT(glm::distance(seen.Min, center - reach), 0.3);
        EXPECT_LT(glm::distance(seen.Max, center + reach), 0.3);
    }
}

const Resources& HensWithTiedScores() {
    // Built on the first call and kept, since callers receive a reference. The new entries go in
    // front of the hen's own list, so Wait is at index 0 and Appearance at index 1, tied at 20.
    // After Wait, PatrollingZone scores 30 through the full type name. If the short name matched
    // too, it would drop to -70 and never follow Wait.
    static const auto content = ContentWith("Prefabs/Walkers/Hen", R"("BehaviourDatas": [)", R"("BehaviourDatas": [
        {"Type": "Wait", "Scorers": [{"Type": "ConstantScorer", "Value": 20}]},
        {"Type": "Appearance", "Scorers": [{"Type": "ConstantScorer", "Value": 20}]},
        {"Type": "PatrollingZone", "Scorers": [
          {"Type": "AfterBehavior", "BehaviorTypeName": "Core.AI.Behaviours.WaitBehaviour", "Value": 30},
          {"Type": "AfterBehavior", "BehaviorTypeName": "WaitBehaviour", "Value": -100}]},)");
    return *content;
}

struct WalkerScoreTest : WalkerTest {
    WalkerScoreTest() : WalkerTest(HensWithTiedScores()) {}
};

TEST_F(WalkerScoreTest, TheEarlierOfTwoEqualsWinsAndAScorerCanFollowAKindByItsFullName) {
    Game.Wait(0.1);
    const PackedEntity hen = EntityOf("Hen1");
    ASSERT_TRUE(Game.WaitUntil([&] { return Doing(hen) == "Wait"; }, 1));
    // One frame is enough for each change: 30 beats 20 right after Wait, and without that bonus
    // Wait leads again.
    Game.Frame();
    EXPECT_EQ(Doing(hen), "PatrollingZone");
    Game.Frame();
    EXPECT_EQ(Doing(hen), "Wait");
    Game.Wait(2);
    // Index 1 is Appearance, which stays available as long as the tie has not let it run.
    EXPECT_TRUE(hen.Get<AIBrain>().Behaviours[1]->IsAvailable()) << "the later of the two has had its one turn";
}

TEST_F(WalkerTest, ForTenMinutesNobodyIsStuckOrWalksThroughAnything) {
    // Something to go round, on the road and in the hens' run.
    for (const Vec3& spot : {Vec3(12, 0.5f, 17.2f), Vec3(-12, 0.5f, 18), Vec3(-12, 0.5f, 2)}) {
        Node& crate = Node::Create("Crate");
        crate.SetPosition(spot);
        // The two spots beyond z = 15 get a crate three units long, and the hens' spot gets a thin
        // board.
        crate.AddComponent<Physics::BoxCollider>().SetSize(spot.z > 15 ? Vec3(1, 1, 3) : Vec3(2, 1, 0.1f));
    }
    const auto agents = Runtime::Current().FindComponents<Navigation::PathAgent>();
    ASSERT_GE(agents.size(), 6u);
    // The times start at zero, so the start of the test counts as an arrival.
    std::vector<double> lastArrival(agents.size());
    std::vector<Physics::Collider*> touched;
    for (int step = 0; step < 6000; ++step) {
        const double now = step * 0.1;
        Game.Wait(0.1);
        for (std::size_t index = 0; index < agents.size(); ++index) {
            const Navigation::PathAgent& agent = *agents[index];
            SCOPED_TRACE(agent.Name());
            // An agent without a path is resting, not stuck, so its time starts again.
            if (!agent.HasPath()) lastArrival[index] = now;
            ASSERT_LT(now - lastArrival[index], agent.Name().starts_with("Hen") ? 35 : 80)
                << "at " << agent.Position().x << ", " << agent.Position().z;

            const LayerMask solid = Layers::Current().CollidingWith(agent.SceneNode().Layer());
            // The sphere sits above the ground and is smaller than the agent, so standing on the
            // floor or brushing a wall does not count as a hit.
            Physics::OverlapSphere(agent.Position() + Axis::Up * 0.4f, agent.Radius() * 0.7f, solid, touched);
            ASSERT_THAT(touched, testing::IsEmpty());
            // Going up to the agent's own index checks each pair once.
            for (std::size_t other = 0; other < index; ++other) {
                ASSERT_GT(glm::distance(agent.Position(), agents[other]->Position()), agent.Radius());
            }
        }
    }
    // An agent that never got a path would have passed the time limit above, so each one must also
    // be seen moving.
    for (const auto* agent : agents) {
        EXPECT_TRUE(Game.WaitUntil([&] { return glm::length(agent->Velocity()) > 0.5f; }, 30)) << agent->Name();
    }
}

} // namespace
} // namespace Furrow

/*
 * Checks path finding and the agents that follow paths, on the floor of PhysicsScene. Boxes serve
 * as walls, and calls to FindPath or IsClear test the search alone. Other tests add walkers with a
 * goal, let frames run and watch the smallest gap to a wall, an obstacle or another agent.
 * Positions are at foot height, with z as the direction of most walks.
 */
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/PhysicsScene.h"

namespace Furrow::Navigation {
namespace {

class NavigationTest : public PhysicsScene {
protected:
    PathAgent& AddWalker(Vec3 from, Vec3 to) {
        PathAgent& agent = *Add("Walker", from).GetComponent<PathAgent>();
        agent.SetDestination(to);
        return agent;
    }

    /// The least of the gap over so many seconds.
    float Watch(int seconds, const std::function<float()>& gap) {
        // Starts with the gap before the first frame, so a bad start counts as well.
        float least = gap();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Wait(1.0 / 60);
            least = std::min(least, gap());
        }
        return least;
    }

    static float Gap(const PathAgent& agent, const Physics::Collider& wall) {
        // Measures one unit above the feet. The wall it is used on reaches from y = 0 to 2, so the
        // closest point lies at the same height and the gap is purely sideways.
        const Vec3 waist = agent.Position() + Axis::Up;
        return glm::distance(wall.ClosestPoint(waist), waist);
    }
};

TEST_F(NavigationTest, OnlyWhatIsInTheWayIsWalkedAround) {
    // None of these four blocks the way: a step 0.2 high, a beam whose underside is at 2.5 - 0.5 =
    // 2, a trigger, and a wall on the layer Ghost. The path therefore has the goal as its single
    // corner.
    AddBox({0, 0.1f, 2}, {6, 0.2f, 1});
    AddBox({0, 2.5f, 4}, {6, 1, 1});
    AddBox({0, 1, 6}, {6, 2, 1}).SetTrigger(true);
    Node& wall = AddBox({0, 1, 8}, {6, 2, 1}).SceneNode();
    wall.SetLayer(Ghost);
    EXPECT_EQ(FindPath({}, {0, 0, 0}, {0, 0, 12}).Corners, std::vector{Vec3(0, 0, 12)});

    wall.SetLayer(0);
    const Path path = FindPath({}, {0, 0, 0}, {0, 0, 12});
    ASSERT_TRUE(path.IsComplete);
    // The wall reaches from x = -3 to 3, so the first corner has to lie beyond one of its ends.
    EXPECT_GT(std::abs(path.Corners.front().x), 3);
    EXPECT_EQ(path.Corners.back(), Vec3(0, 0, 12));
}

TEST_F(NavigationTest, WhatLosesItsBodyStandsInTheWay) {
    Node& ball = Add("Ball", {0, 1, 5});
    Wait(0.1);
    EXPECT_TRUE(IsClear({}, {0, 0, 0}, {0, 0, 10}));
    // With its body the ball did not count as an obstacle. Without it the collider is left
    // standing and blocks the line.
    ball.GetComponent<Physics::Rigidbody>()->SetEnabled(false);
    EXPECT_FALSE(IsClear({}, {0, 0, 0}, {0, 0, 10}));
}

TEST_F(NavigationTest, AGoalInsideSomethingIsComeNearButNotReached) {
    AddBox({0, 1, 10}, {4, 2, 4});
    const Path near = FindPath({}, {0, 0, 0}, {0, 0, 10});
    EXPECT_FALSE(near.IsComplete);
    // The box begins at z = 8, two units before the goal. A distance of 2.6 means that the path
    // ends about 0.6 in front of the face.
    EXPECT_NEAR(glm::distance(near.Corners.back(), Vec3(0, 0, 10)), 2.6, 0.2);
    // The last argument lets the path end within 3 of the goal, and the 2.6 above is inside that.
    EXPECT_TRUE(FindPath({}, {0, 0, 0}, {0, 0, 10}, 3).IsComplete);
    // Starts 0.3 from the face, nearer than paths otherwise come, and must still find its way out
    // and round.
    EXPECT_TRUE(FindPath({}, {0, 0, 7.7f}, {0, 0, 20}).IsComplete);
    EXPECT_FALSE(FindPath({}, {0, 0, 0}, Vec3(std::numeric_limits<float>::quiet_NaN())).IsComplete);
}

TEST_F(NavigationTest, AnAgentGoesRoundAWallThatIsBuiltAcrossItsWay) {
    PathAgent& agent = AddWalker({0, 0, 0}, {0, 0, 12});
    Wait(1);
    // Put up after one second, when an agent of speed 2 is still well short of z = 6 and already
    // has a straight path through that place.
    const auto& wall = AddBox({0, 1, 6}, {8, 2, 0.1f});
    EXPECT_GT(Watch(12, [&] { return Gap(agent, wall); }), 0.3);
    EXPECT_LT(glm::distance(agent.Position(), Vec3(0, 0, 12)), 0.05);

    agent.SetDestination({0, 0, 0});
    Wait(1);
    agent.ClearPath();
    const Vec3 stop = agent.Position();
    Wait(1);
    // An exact comparison: after ClearPath the agent must not even glide on.
    EXPECT_EQ(agent.Position(), stop);
}

TEST_F(NavigationTest, AnAgentThatHasWaitedLongSqueezesPastNoObstacleThatIsNoAgent) {
    // The one gap in a long wall, where somebody who is not an agent stands.
    AddBox({-50.9f, 1, 5}, {100, 2, 0.6f});
    // The inner ends are at 50.9 - 50 = 0.9 on both sides, which leaves a gap 1.8 wide with the
    // obstacle in its middle. Going round would mean more than 100 units to the side.
    AddBox({50.9f, 1, 5}, {100, 2, 0.6f});
    Node& somebody = Node::Create("Somebody");
    somebody.SetPosition({0, 0, 5});
    const PathObstacle& standing = somebody.AddComponent<PathObstacle>();
    PathAgent& agent = AddWalker({0, 0, 0}, {0, 0, 10});
    const float least = Watch(20, [&] { return glm::distance(agent.Position(), standing.Position()); });
    // An agent that squeezed past would walk right through its middle.
    EXPECT_GT(least, 0.75f * (agent.Radius() + standing.Radius()));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    PathAgent& first = AddWalker({0, 0, 0}, {0, 0, 10});
    PathAgent& second = AddWalker({0, 0, 10}, {0, 0, 0});
    // The two start on the same line, so one has to give way sideways. Nine seconds at speed 2
    // cover 18 units, ample for a way of 10 with a detour.
    EXPECT_GT(Watch(9, [&] { return glm::distance(first.Position(), second.Position()); }), 0.7);
    EXPECT_LT(glm::distance(first.Position(), Vec3(0, 0, 10)), 0.05);
    EXPECT_LT(glm::length(second.Position()), 0.05);
}

} // namespace
} // namespace Furrow::Navigation

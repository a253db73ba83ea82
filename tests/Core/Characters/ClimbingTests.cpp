/*
 * Builds stands, hedges, benches and fences in the market, puts the player on top of them or in
 * the gaps between, and then walks and jumps by key events. While time passes, each frame checks
 * that the body is still inside the plot and above the ground. The tests first assert that the
 * player really is on the object or caught in the gap, as the rest would prove nothing otherwise.
 */
#include "Core/Characters/CharacterMovementComponent.h"
#include "Support/BuildingTest.h"

namespace Furrow {
namespace {

/// What the player builds can be jumped onto, and the market's back row is a step from the road.
class ClimbingTest : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // Enough to pay for everything the tests build.
        Give("coin", 100000);
        // No lesson turns the view in the middle of a jump.
        Saved().TutorialState = {true, true, true, true, true, {}};
        // The restart makes the game begin with the lessons already marked as done.
        Game.Restart();
    }

    Node& Body() const { return *Playtest::PlayerBody(Game); }
    CharacterMovementState State() const { return Body().GetComponent<CharacterMovementComponent>()->State; }
    static void SetKey(Key key, bool down) { Input::Current().Post(KeyEvent{key, down}); }

    void BuildInMarket(std::string_view id, float x, float z) {
        // The player is moved in front of the spot first, at z = 9, and the object is built from
        // there.
        Body().SetPosition({x, 0, 9});
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(Build(id, x, z).IsValid()) << id;
    }

    /// Lets that time pass, and gives the greatest height.
    float StayInThePlotFor(double seconds) {
        float highest = 0;
        // Stops at the first failure, so that one escape does not report again for each remaining
        // frame.
        for (int frame = 0; frame < Game.FramesIn(seconds) && !HasFailure(); ++frame) {
            Game.Frame();
            const Vec3 at = Body().Position();
            // This function returns a value, so it cannot use the assertions that end a test,
            // which need a void function.
            EXPECT_TRUE(at.z < 15 && at.y > -0.3f) << at.x << " " << at.y << " " << at.z;
            highest = std::max(highest, at.y);
        }
        return highest;
    }
};

TEST_F(ClimbingTest, NoJumpFromWhatThePlayerHasBuiltLeadsOverTheFence) {
    const std::pair<const char*, float> steps[] = {{"large_stand", -4.6f}, {"hedge", -1}, {"bench", 4.4f}};
    for (const auto& [id, x] : steps) {
        BuildInMarket(id, x, 13);
        // The fence stands 0.9 behind each object, towards the edge of the plot, and offers a
        // second step up.
        BuildInMarket("fence", x, 13.9f);
    }
    for (const auto& [id, x] : steps) {
        SCOPED_TRACE(id);
        // Straight at the edge, and at a slant to either side.
        for (const float aside : {0.0f, -60.0f, 60.0f}) {
            // Dropped from just above the object. The height checked below shows that the player
            // stands on it and has not slipped off.
            Body().SetPosition({x, 1.2f, 13});
            Player.LookAt(Vec3(aside, 0, 100));
            Game.Wait(0.5);
            ASSERT_GT(Body().Position().y, 0.8);
            SetKey(Key::W, true);
            float highest = 0;
            // Space is let go between jumps because each one needs a fresh press. That makes three
            // jumps in 2.4 seconds.
            for (const bool jumps : {true, false, true, false, true, false}) {
                SetKey(Key::Space, jumps);
                highest = std::max(highest, StayInThePlotFor(0.4));
            }
            SetKey(Key::W, false);
            StayInThePlotFor(1);
            // Shows that the jumps did start from the top of something; a jump from the ground
            // reaches only about 1.
            EXPECT_GT(highest, 1.6);
        }
    }
}

TEST_F(ClimbingTest, APlayerWhoIsCaughtInAGapCanGetOutAndLandsOnTheGround) {
    BuildInMarket("small_stand", -5, 13);
    BuildInMarket("small_stand", -3, 13);
    BuildInMarket("hedge", 5, 13);
    BuildInMarket("fence", 5.9f, 13);
    // The first gap is between the two stands, the second between the hedge and the fence beside
    // it.
    for (const Vec3& gap : {Vec3(-4, 1.5f, 13), Vec3(5.67f, 1.5f, 13)}) {
        SCOPED_TRACE(gap.x);
        Body().SetPosition(gap);
        Player.LookAt(Vec3(gap.x, 0, 100));
        // A full minute, so that even a slow slide down the gap would show.
        StayInThePlotFor(60);
        ASSERT_GT(Body().Position().y, 0.1) << "the gap is too narrow to fall through";
        // The player faces the plot's edge, so S leads back towards the road.
        SetKey(Key::S, true);
        StayInThePlotFor(1);
        SetKey(Key::S, false);
        StayInThePlotFor(1);
        EXPECT_EQ(State(), CharacterMovementState::Grounded);
        EXPECT_NEAR(Body().Position().y, 0, 0.01);
    }
}

TEST_F(ClimbingTest, AGapThatIsClosedAtBothEndsIsNoTrap) {
    BuildInMarket("hedge", 5, 11);
    // One fence on each side of the hedge, 0.9 from its centre.
    for (const Vec2& side : {Vec2(5.9f, 11), Vec2(4.1f, 11), Vec2(5, 11.9f), Vec2(5, 10.1f)}) {
        BuildInMarket("fence", side.x, side.y);
    }
    // Dropped between the hedge and the fence on its right, with other fences across both ends.
    Body().SetPosition({5.67f, 1.5f, 11});
    Player.LookAt(Vec3(100, 0, 11));
    StayInThePlotFor(5);
    ASSERT_GT(Body().Position().y, 0.1);
    SetKey(Key::W, true);
    StayInThePlotFor(1);
    // Beyond 7 the player is past the fence at 5.9, so it climbed out over it and came down on the
    // far side.
    EXPECT_GT(Body().Position().x, 7);
    EXPECT_EQ(State(), CharacterMovementState::Grounded);
}

} // namespace
} // namespace Furrow

/*
 * Plays the character through key events, drags and short scripts, and measures where its body
 * ends up. It covers saving and restoring the pose, walking speed, jumps, steep ground, the fence,
 * the limits of the view and forced camera turns. Keys are posted as separate down and up events,
 * so a test has to release what it pressed before it measures something else. Tests of saved poses
 * change the state, restart the game and look at the body again.
 */
#include <gmock/gmock.h>

#include "Common/Maps/MapInfoProvider.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Core/Characters/CharacterMovementComponent.h"
#include "Core/Characters/ForceCameraRotationService.h"
#include "Engine/Physics/Collider.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

class CharacterTest : public GameTest {
protected:
    void SetUp() override { Game.Start(); }

    // Looked up on each call, because a restart may replace the body.
    Node& Body() const { return *Playtest::PlayerBody(Game); }
    // The key stays down until the matching up event is posted.
    static void SetKey(Key key, bool down) { Input::Current().Post(KeyEvent{key, down}); }

    /// In metres a second, while those keys are held.
    float SpeedWith(std::initializer_list<Key> keys) {
        for (const Key key : keys) SetKey(key, true);
        // The first tenth of a second lets the walk reach full speed before the measuring starts.
        Game.Wait(0.1);
        const Vec3 from = Body().Position();
        Game.Wait(0.25);
        // The measured time is a quarter of a second, so 1.125 metres become 4.5 a second.
        const float speed = glm::distance(from, Body().Position()) * 4;
        for (const Key key : keys) SetKey(key, false);
        Game.Wait(0.1);
        return speed;
    }

    /// How often the player leaves the ground in so many seconds, and how high it gets.
    std::pair<int, float> WatchJumps(double seconds) {
        std::pair<int, float> seen{0, 0};
        for (int frame = 0; frame < Game.FramesIn(seconds); ++frame) {
            // Read before the frame, so that a jump is counted once, in the frame that crosses the
            // 0.05 line upwards.
            const bool wasDown = Body().Position().y < 0.05f;
            Game.Frame();
            if (wasDown && Body().Position().y >= 0.05f) ++seen.first;
            seen.second = std::max(seen.second, Body().Position().y);
        }
        return seen;
    }
};

TEST_F(CharacterTest, ThePlayerComesBackWhereTheGameWasLeft) {
    // The jump and the pause let the player land, so the pose noted is one at rest.
    Play("walk-to 6 -6\nhold Jump 0.2\nwait 1");
    const Vec3 position = Body().Position();
    const Quat rotation = Body().Rotation();
    Game.Restart();
    EXPECT_LT(glm::distance(position, Vec3(6, 0, -6)), 0.5);
    EXPECT_LT(glm::distance(Body().Position(), position), 0.01);
    EXPECT_LT(Math::Angle(Body().Rotation(), rotation), 0.1);
}

TEST_F(CharacterTest, ASavedPositionOrRotationThatCannotBeRightGivesTheSpawnPointsAndKeepsTheOther) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3 spawn = Find("SpawnPoint").Position();
    const Quat turned = Math::AngleAxis(90, Axis::Up);
    // Position and rotation are judged apart: a position that is not a number, out of bounds or
    // below ground gives way to the spawn point while a good rotation is kept, and the other way
    // round. Empty braces mean that nothing was saved. A quarter turn about the x axis would tip
    // the body over, so it is refused, while one about the vertical axis is fine.
    const struct {
        std::optional<Vec3> Position;
        std::optional<Quat> Rotation;
        Vec3 ExpectedPosition;
        Quat ExpectedRotation;
    } cases[] = {{Vec3(5, 0, -6), {}, {5, 0, -6}, Quat()},
                 {{}, turned, spawn, turned},
                 {Vec3(nan, 0, 0), turned, spawn, turned},
                 {Vec3(0, 0, 18), turned, spawn, turned},
                 {Vec3(5, -3, -6), turned, spawn, turned},
                 {Vec3(5, 0, -6), Math::AngleAxis(90, Axis::Right), {5, 0, -6}, Quat()},
                 {Vec3(5, 0, -6), Quat(nan, 0, 0, 1), {5, 0, -6}, Quat()},
                 {Vec3(nan, 0, 0), Math::AngleAxis(90, Axis::Right), spawn, Quat()},
                 // Where an older build let the player stand, and something solid stands now.
                 {Find("Farmhouse").Position(), turned, spawn, turned},
                 {Find("SeedHut").Position(), turned, spawn, turned},
                 {Find("Stand1").Position(), turned, spawn, turned}};
    for (const auto& saved : cases) {
        // The difference of the pointers is the number of the case, which then appears with any
        // failure.
        SCOPED_TRACE(&saved - cases);
        Resolve<MapInfoProvider>().MapState().CharacterSpawnPosition = saved.Position;
        Resolve<MapInfoProvider>().MapState().CharacterSpawnRotation = saved.Rotation;
        // The saved pose is applied when the game starts, so each case needs a restart.
        Game.Restart();
        EXPECT_LT(glm::distance(Body().Position(), saved.ExpectedPosition), 0.01);
        EXPECT_LT(Math::Angle(Body().Rotation(), saved.ExpectedRotation), 0.1);
    }
}

TEST_F(CharacterTest, WalkingIsAsFastInEveryDirectionAndFasterOnAPath) {
    EXPECT_NEAR(SpeedWith({Key::S}), 4.5, 0.02);
    // Two keys must not add up: without a limit the diagonal would reach about 6.36.
    EXPECT_NEAR(SpeedWith({Key::S, Key::D}), 4.5, 0.02);
    // This spot is on a path, where walking is 1.4 times as fast, or 6.3.
    Body().SetPosition({1, 0, -1});
    EXPECT_NEAR(SpeedWith({Key::W}), 4.5 * 1.4, 0.02);
}

TEST_F(CharacterTest, AJumpNeedsAFreshPressAndGroundUnderfoot) {
    SetKey(Key::Space, true);
    // Space stays down for three seconds, long enough for several jumps, yet one is expected.
    const auto [heldJumps, fullHeight] = WatchJumps(3);
    EXPECT_EQ(heldJumps, 1);
    EXPECT_NEAR(fullHeight, 1, 0.2);
    SetKey(Key::Space, false);
    Game.Wait(0.1);

    // A short tap gives a lower jump. The new press comes while the player is still in the air,
    // and must not lift it to the height of a full one.
    Player.HoldKey(Key::Space, 0.03);
    Game.Wait(0.1);
    SetKey(Key::Space, true);
    EXPECT_LT(WatchJumps(0.3).second, fullHeight - 0.15);
}

TEST_F(CharacterTest, AJumpKeepsItsRunUpAndCanBeSteered) {
    SetKey(Key::S, true);
    Game.Wait(0.2);
    SetKey(Key::Space, true);
    Game.Wait(0.05);
    SetKey(Key::S, false);
    // S is already released here, so the next quarter of a second shows speed carried through the
    // air: 4.5 times 0.25 is about 1.1 metres.
    const Vec3 from = Body().Position();
    Game.Wait(0.25);
    EXPECT_NEAR(from.z - Body().Position().z, 4.5 * 0.25, 0.05);
    // A key pressed in mid-air still moves the player sideways.
    Player.HoldKey(Key::D, 0.2);
    EXPECT_GT(Body().Position().x - from.x, 0.2);
}

TEST_F(CharacterTest, SteepGroundCannotBeStoodOn) {
    Node& slope = Node::Create("Slope");
    // The box is tilted 55 degrees about the z axis, so the way down leads along x, from the drop
    // at 2 to below 0.
    slope.SetPose({0, 0, -8}, Math::AngleAxis(55, Axis::Forward));
    slope.AddComponent<Physics::BoxCollider>().SetSize({12, 0.2f, 4});
    Body().SetPosition({2, 5, -8});
    const auto& motor = *Body().GetComponent<CharacterMovementComponent>();
    // Sliding has to be seen before Grounded, or the player might have missed the slope
    // altogether.
    EXPECT_TRUE(Game.WaitUntil([&] { return motor.State == CharacterMovementState::Sliding; }, 1));
    EXPECT_TRUE(Game.WaitUntil([&] { return motor.State == CharacterMovementState::Grounded; }, 4));
    EXPECT_LT(Body().Position().x, 0);
}

TEST_F(CharacterTest, RunningAndJumpingAlongTheFenceFindsNoWayOut) {
    SetKey(Key::W, true);
    // Steps of 50 do not divide a full circle, so the second round takes new headings: 400 is the
    // same as 40, which the first round skipped.
    for (int heading = 0; heading < 720; heading += 50) {
        const float angle = glm::radians(static_cast<float>(heading));
        Player.LookAt(Vec3(std::sin(angle), 0, std::cos(angle)) * 100.0f);
        for (int jump = 0; jump < 10; ++jump) {
            Player.HoldKey(Key::Space, 0.3);
            Game.Wait(0.5);
            const Vec3 at = Body().Position();
            // An assertion that ends the test, since after one escape the remaining jumps would
            // tell nothing.
            ASSERT_TRUE(std::abs(at.x) < 18 && std::abs(at.z) < 15 && at.y > -0.1f)
                << at.x << " " << at.y << " " << at.z;
        }
    }
}

TEST_F(CharacterTest, TheViewStopsShortOfStraightUpAndDown) {
    for (const float way : {1.0f, -1.0f}) {
        // Six long drags are more than the view can follow, so it rests against its limit.
        for (int swipe = 0; swipe < 6; ++swipe) Player.Drag("LookPad", {0, way * 340}, 0.02);
        Game.Wait(0.2);
        const Node& head = Find("Player/Head");
        // A forward y above 0.98 is steeper than 78 degrees. The z above 0.05 keeps the view about
        // 3 degrees short of vertical and shows that it has not tipped over backwards.
        EXPECT_GT(head.Forward().y * way, 0.98);
        EXPECT_GT(head.Forward().z, 0.05);
    }
}

TEST_F(CharacterTest, ForcedTurnsRunOneAfterAnotherAndTheViewStaysWhereTheyEnd) {
    // Read from the settings, so the waits below keep step when the turn time changes.
    const float turnTime = Resolve<AssetProvider>().Settings().TutorialSettings->ForceCameraRotationTime;
    const auto offBy = [&](std::string_view name) {
        const Node& head = Find("Player/Head");
        return Math::Angle(head.Forward(), Find(name).Position() - head.Position());
    };
    Node& doomed = Node::Create("Doomed");
    for (Node* target : {&Find("SeedShop"), &doomed, &Find("Pond")}) {
        Resolve<ForceCameraRotationService>().AddRequest({target});
    }
    // Destroyed while waiting in the queue, so its request must be passed over without stopping
    // the one behind it.
    doomed.Destroy();

    Game.Frame();
    // Walking is held back during a forced turn, so the body must still be at the spawn point.
    SetKey(Key::W, true);
    Game.Wait(turnTime / 2);
    SetKey(Key::W, false);
    EXPECT_LT(glm::distance(Body().Position(), Find("SpawnPoint").Position()), 0.01);
    // Halfway through the turn the view is still some 20 degrees off, which shows that it moves
    // gradually.
    EXPECT_NEAR(offBy("SeedShop"), 20, 5);
    Game.Wait(turnTime * 0.7);
    // A drag during the forced turns must not pull the view away.
    Player.Drag("LookPad", {200, 0}, turnTime / 2);
    EXPECT_LT(offBy("SeedShop"), 0.5);
    // Time enough for the rest of the queue, after which control is given back with the view left
    // on the last target.
    Game.Wait(turnTime * 3);
    EXPECT_LT(offBy("Pond"), 0.5);
    EXPECT_FALSE(Playtest::IsBeingTurned(Game));
}

} // namespace
} // namespace Furrow

/*
 * Tests the scripted player that other playtests steer by: walking, aiming, reporting a blocked
 * way, and random play that can be repeated. The first three tests share a fixture that puts box
 * colliders into the running scene and measures where the main camera points. The monkey test
 * builds its own simulation and store, so that two runs share no saved data.
 */
#include <gmock/gmock.h>

#include "Core/Characters/ForceCameraRotationService.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

class ScriptedPlayerTest : public GameTest {
protected:
    static Node& AddWall(Vec3 position, Vec3 size) {
        Node& wall = Node::Create("Wall");
        wall.SetPosition(position);
        wall.AddComponent<Physics::BoxCollider>().SetSize(size);
        return wall;
    }

    // Measured from the camera, not from the feet, as the aim is a matter of what the camera
    // faces.
    static float DegreesOffThe(Vec3 point) {
        const Node& camera = Render::Camera::Main()->SceneNode();
        return Math::Angle(camera.Forward(), point - camera.Position());
    }

    Vec3 Feet() const { return Playtest::PlayerBody(Game)->Position(); }
};

TEST_F(ScriptedPlayerTest, WalksRoundAWallToWhereItSeesTheThingOnAnyScreen) {
    for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(390, 844)}) {
        Game.Start({.Size = size});
        Player.WalkTo(10, -6);
        EXPECT_LT(glm::distance(Feet(), Vec3(10, 0, -6)), 0.25f);

        // The post is within reach from the start, but behind the wall.
        AddWall({10, 1.5f, -7}, {5, 3, 0.2f});
        // Named apart from the wall in front, so that both the walk and the raycast can tell the
        // two boxes from one another.
        AddWall({10, 0.5f, -7.8f}, {0.4f, 1, 0.4f}).SetName("TestPost");
        Player.WalkTo("TestPost");
        const Node& camera = Render::Camera::Main()->SceneNode();
        const auto hit = Physics::Raycast(camera.Position(), camera.Forward(), 3);
        // An assertion that stops the test, since the next line reads through the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Collider->Name(), "TestPost");
    }
}

TEST_F(ScriptedPlayerTest, WaitsOutAForcedTurnAndAimsAgain) {
    Game.Start();
    const Vec3 point(-6, 4, -9);
    Player.LookAt(point);
    Resolve<ForceCameraRotationService>().AddRequest({&Find("BuildingShop")});
    // The second look is asked for while the forced turn is pending, so it has to outlast that
    // turn for the angle below to hold.
    Player.LookAt(point);
    Game.Wait(1);
    EXPECT_LT(DegreesOffThe(point), 1);
}

TEST_F(ScriptedPlayerTest, SaysWhenThereIsNoWay) {
    Game.Start();
    AddWall({0, 1, 60}, Vec3(1));
    for (const char* command : {"walk-to Wall", "walk-to 0 60"}) {
        EXPECT_THAT([&] { Play(command); }, testing::ThrowsMessage<Playtest::Failure>(testing::HasSubstr("no way")));
    }
}

TEST(Monkey, TheSameSeedAndInputGiveTheSameSaveByteForByte) {
    const auto saveAfterMonkey = [](std::uint64_t seed) {
        const Log::Capture logged;
        Services::MemoryKeyValueStore store;
        Playtest::Simulation game(GameContent(), store);
        game.Start({.Platform = {.Cheats = true}, .Seed = seed});
        Playtest::Player(game).Monkey(30);
        game.Restart(600);
        game.Quit();
        EXPECT_THAT(logged.Errors, testing::IsEmpty());
        return store.Stored();
    };
    const auto first = saveAfterMonkey(1);
    // Without a seed that gives a different save, the equality below would also hold for a monkey
    // that did nothing.
    EXPECT_NE(saveAfterMonkey(2), first);
    EXPECT_EQ(saveAfterMonkey(1), first);
}

} // namespace
} // namespace Furrow

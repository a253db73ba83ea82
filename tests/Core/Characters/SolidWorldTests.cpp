#include "Engine/Navigation/Navigator.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/Screen.h"
#include "Support/BuildingTest.h"

namespace Furrow {
namespace {

constexpr Vec3 Front{0, 0, -1}, Back{0, 0, 1}, Left{-1, 0, 0}, Right{1, 0, 0};

/// What a thing's model covers of the ground, in its own frame: walls, posts, counters, and a roof's edge that
/// comes down to the eye.
struct Footprint {
    Vec2 Min;
    Vec2 Max;
};

/// The player walks and jumps into everything that looks solid, and stays outside what it shows.
class SolidWorldTest : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        Give("coin", 100000);
        Give("gem", 1000);
        // No lesson turns the view while the player walks.
        Saved().TutorialState = {true, true, true, true, true, {}};
        Game.Restart();
    }

    Node& Body() const { return *Playtest::PlayerBody(Game); }
    static void SetKey(Key key, bool down) { Input::Current().Post(KeyEvent{key, down}); }

    /// Starts the player a run-up away from that side, has them run and jump at the middle for three seconds, and
    /// gives where they end up, in the thing's own frame.
    Vec3 PushInto(const Node& thing, const Footprint& footprint, Vec3 side) {
        const Vec2 reach = glm::max(-footprint.Min, footprint.Max);
        const float outward = glm::dot(reach, glm::abs(Vec2(side.x, side.z))) + 1.2f;
        Body().SetPosition(thing.TransformPoint(side * outward) * Vec3(1, 0, 1));
        Game.Wait(0.2);
        Player.LookAt(thing.TransformPoint({0, 1.2f, 0}));
        SetKey(Key::W, true);
        for (const bool jumps : {true, false, true, false, true, false}) {
            SetKey(Key::Space, jumps);
            Game.Wait(0.5);
        }
        SetKey(Key::W, false);
        Game.Wait(0.5);
        return thing.InverseTransformPoint(Body().Position());
    }
};

/// The player's middle stays as far from the footprint as the player is wide, and on the ground.
void ExpectKeptOut(Vec3 local, const Footprint& thing) {
    constexpr float Radius = 0.35f - 0.02f;
    const bool isBeside = local.x < thing.Min.x - Radius || local.x > thing.Max.x + Radius;
    const bool isBeforeOrBehind = local.z < thing.Min.y - Radius || local.z > thing.Max.y + Radius;
    EXPECT_TRUE(isBeside || isBeforeOrBehind) << local.x << ", " << local.z;
    EXPECT_LT(local.y, 0.2f) << "on top of it";
}

TEST_F(SolidWorldTest, OnEveryScreenTheNearPlaneLiesWithinThePlayersBody) {
    const auto& body = *Body().GetComponent<Physics::CapsuleCollider>();
    const Render::Camera& camera = *Render::Camera::Main();
    const Vec3 eye = camera.SceneNode().Position();
    // The body's axis runs between the middles of its two round ends.
    const float axisHalf = body.Height() / 2 - body.Radius();
    const Vec3 middle = Body().TransformPoint(body.Center());
    const float fromAxis = glm::length(glm::max(glm::abs(eye - middle) - Vec3(0, axisHalf, 0), Vec3(0)));
    const float clearance = body.Radius() - fromAxis;
    const Mat4 projection = camera.ProjectionMatrix();
    const float near = -projection[3][2] / (projection[2][2] + 1);
    for (const Vec2Int& size : {Vec2Int(844, 390), Vec2Int(667, 375), Vec2Int(390, 844), Vec2Int(1024, 768),
                                Vec2Int(1280, 720), Vec2Int(2560, 1080)}) {
        Screen::Current().Size = size;
        const Vec3 corner = camera.ViewportToWorldPoint({1, 1, near});
        EXPECT_LT(glm::distance(corner, eye), clearance) << size.x << "x" << size.y;
    }
}

TEST_F(SolidWorldTest, NobodyWalksOrJumpsIntoAHutTheFarmhouseOrAStand) {
    // A hut's counter and awning reach 1.55 and 2 to the front, where nobody must look over the counter. A stand's
    // posts and counter reach 0.55 to the front and the back, and its awning 0.93 to the sides and no farther than its
    // frame to the front and the back, so that the market's two rows leave room to walk between them.
    const Footprint hut{{-1.6f, -1.85f}, {1.6f, 1.3f}}, stand{{-0.93f, -0.6f}, {0.93f, 0.6f}};
    const std::tuple<const char*, Footprint, std::vector<Vec3>> things[] = {
        {"SeedHut", hut, {Front, Left, Right, Back}},
        {"BuildingHut", hut, {Front, Left, Right, Back}},
        {"Farmhouse", {{-3.6f, -2.3f}, {3.6f, 2.3f}}, {Front, Left, Right}},
        {"Stand1", stand, {Front, Left, Right, Back}},
    };
    for (const auto& [name, footprint, sides] : things) {
        for (const Vec3& side : sides) {
            SCOPED_TRACE(fmt::format("{} from {}, {}", name, side.x, side.z));
            ExpectKeptOut(PushInto(Find(name), footprint, side), footprint);
        }
    }
}

TEST_F(SolidWorldTest, APlayerPressedAgainstAWallComesBackThereAfterARestart) {
    const Footprint hut{{-1.6f, -1.85f}, {1.6f, 1.3f}}, stand{{-0.93f, -0.6f}, {0.93f, 0.6f}};
    const std::tuple<const char*, Footprint, Vec3> walls[] = {{"Farmhouse", {{-3.6f, -2.3f}, {3.6f, 2.3f}}, Front},
                                                              {"Stand1", stand, Front},
                                                              {"Stand1", stand, Back},
                                                              {"SeedHut", hut, Left}};
    for (const auto& [name, footprint, side] : walls) {
        SCOPED_TRACE(fmt::format("{} from {}, {}", name, side.x, side.z));
        PushInto(Find(name), footprint, side);
        const Vec3 pressed = Body().Position();
        Game.Restart();
        EXPECT_LT(glm::distance(Body().Position(), pressed), 0.01);
    }
}

TEST_F(SolidWorldTest, TheBiggerStandsKeepThePlayerOutOfTheirFramesToo) {
    // By half the awning's width; the small stand stands to the left of the large one.
    const std::tuple<const char*, float, float, std::vector<Vec3>> stands[] = {
        {"medium_stand", -5, 1.88f, {Front, Left, Right, Back}}, {"large_stand", 5, 2.83f, {Front, Right, Back}}};
    for (const auto& [id, x, halfWidth, sides] : stands) {
        SCOPED_TRACE(id);
        Body().SetPosition({x, 0, 7});
        ASSERT_TRUE(Build(id, x, 11).IsValid());
        const Footprint footprint{{-halfWidth, -0.6f}, {halfWidth, 0.6f}};
        for (const Vec3& side : sides) ExpectKeptOut(PushInto(Find(id), footprint, side), footprint);
    }
}

TEST_F(SolidWorldTest, NoArmBasketOrCrankOfWhatIsBuiltReachesIntoThePlayer) {
    // The scarecrow's arms, the lamp's basket and the well's crank stand out from their posts at head height.
    const std::tuple<const char*, float, Footprint> things[] = {
        {"scarecrow", -5, {{-0.85f, -0.2f}, {0.85f, 0.2f}}},
        {"lamp", -1, {{-0.18f, -0.18f}, {0.55f, 0.18f}}},
        {"well", 4, {{-1.2f, -1}, {1.26f, 1}}},
    };
    for (const auto& [id, x, footprint] : things) {
        SCOPED_TRACE(id);
        Body().SetPosition({x, 0, -8});
        ASSERT_TRUE(Build(id, x, -5).IsValid());
        for (const Vec3& side : {Front, Left, Right, Back}) {
            ExpectKeptOut(PushInto(Find(id), footprint, side), footprint);
        }
    }
}

TEST_F(SolidWorldTest, WhereTheWallsStopThePlayerEachThingCanStillBeUsed) {
    Give("carrot", 9);
    PushInto(Find("Stand1"), {{-0.93f, -0.6f}, {0.93f, 0.6f}}, Front);
    Play("look-at Stand1\n"
         "within 2 expect-text \"Sell Carrot\"\n"
         "hold Interact 0.45\n"
         "expect-item carrot = 0\n"
         "within 30 expect-hidden Stand1/PriceBoard\n"
         "look-at Stand1/CashBox\n"
         "within 2 expect-text \"Collect\"\n"
         "hold Interact 0.5\n"
         "wait 3\n"
         "expect-no-text \"Collect\"\n");

    PushInto(Find("SeedHut"), {{-1.6f, -1.85f}, {1.6f, 1.3f}}, Front);
    Play("look-at SeedShop\n"
         "within 2 expect-text \"Buy seeds\"\n"
         "tap Interact\n"
         "within 1 expect-visible carrot_seed/BuyOne\n"
         "tap Close\n");

    PushInto(Find("BuildingHut"), {{-1.6f, -1.85f}, {1.6f, 1.3f}}, Front);
    Play("look-at BuildingShop\n"
         "tap Interact\n"
         "within 1 expect-visible fence/Buy\n"
         "tap Close\n");
}

/// How far the parts of a stand's model above the eye reach to its front and back.
float AwningReach(const Render::MeshRenderer& model) {
    float reach = 0;
    for (const Render::Vertex& vertex : model.Model()->Mesh().Vertices) {
        if (vertex.Position.y > 1.6f) reach = std::max(reach, std::abs(vertex.Position.z));
    }
    return reach;
}

TEST_F(SolidWorldTest, PressedAgainstAnyStandThePlayerStandsOutFromUnderItsAwningAndServesIt) {
    // A product of each stand's size, enough for a sale and a full counter.
    const std::tuple<const char*, const char*, float> stands[] = {
        {"Stand1", "carrot", 0}, {"medium_stand", "wheat", -5}, {"large_stand", "pumpkin", 5}};
    for (const auto& [name, product, x] : stands) {
        SCOPED_TRACE(name);
        if (x != 0) {
            Body().SetPosition({x, 0, 7});
            ASSERT_TRUE(Build(name, x, 11).IsValid());
        }
        Give(product, 30);
        const Node& stand = Find(name);
        const auto& model = *Find(fmt::format("{}/Model", name)).GetComponent<Render::MeshRenderer>();
        for (const Vec3& side : {Front, Back}) {
            PushInto(stand, {{-0.93f, -0.6f}, {0.93f, 0.6f}}, side);
            const Vec3 eye = stand.InverseTransformPoint(Render::Camera::Main()->SceneNode().Position());
            EXPECT_GE(std::abs(eye.z) - AwningReach(model), 0.3f) << "side " << side.z;
        }
        PushInto(stand, {{-0.93f, -0.6f}, {0.93f, 0.6f}}, Front);
        Play(
            fmt::format("look-at {0}\nwithin 2 expect-text \"Sell \"\nhold Interact 0.45\nwait 2\nclose-popups", name));
        const Node& goods = Find(fmt::format("{}/Goods", name));
        ASSERT_GT(goods.ChildCount(), 0);
        // Looking down at them, a stand's width of them is seen at once.
        Play(fmt::format("close-popups\nlook-at {}/Goods", name));
        for (const Vec2Int& size : {Vec2Int(390, 844), Vec2Int(1280, 720)}) {
            Screen::Current().Size = size;
            for (const auto& piece : goods.Children()) {
                if (std::abs(goods.InverseTransformPoint(piece->Position()).x) > 0.5f) continue;
                const Vec3 seen = Render::Camera::Main()->WorldToViewportPoint(piece->Position());
                EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << size.x << "x" << size.y << ": " << seen.x << ", " << seen.y;
            }
        }
        // Pressed against the counter before the cash box, which on a long stand is to one side.
        const Node& cashBox = Find(fmt::format("{}/CashBox", name));
        Body().SetPosition(
            stand.TransformPoint(stand.InverseTransformPoint(cashBox.Position()) * Vec3(1, 0, 0) + Front * 2.0f));
        Game.Wait(0.2);
        Player.LookAt(cashBox.Position());
        SetKey(Key::W, true);
        Game.Wait(1.5);
        SetKey(Key::W, false);
        EXPECT_LT(glm::distance(Body().Position() * Vec3(1, 0, 1), cashBox.Position() * Vec3(1, 0, 1)), 1.3f);
        const double coins = Count("coin");
        Play(fmt::format("within 12 expect-visible {0}/CashBox/Glints\nclose-popups\nlook-at {0}/CashBox\n"
                         "within 2 expect-text \"Collect\"\nhold Interact 0.5\nwait 3",
                         name));
        EXPECT_GT(Count("coin"), coins);
    }
}

TEST_F(SolidWorldTest, ThePlayerAndTheHensKeepOutOfEachOthersWay) {
    const auto& walkers = Navigation::Navigator::Current().Agents;
    const auto nearest = [&] {
        const Navigation::PathAgent* found = nullptr;
        for (const Navigation::PathAgent* walker : walkers) {
            if (!found || glm::distance(walker->Position(), Body().Position()) <
                              glm::distance(found->Position(), Body().Position()))
                found = walker;
        }
        return found;
    };
    Body().SetPosition({-12.2f, 0, 2.2f});
    float closest = 100;
    SetKey(Key::W, true);
    for (int chase = 0; chase < 60; ++chase) {
        const Vec3 toward = Math::Normalized((nearest()->Position() - Body().Position()) * Vec3(1, 0, 1));
        Player.LookAt(Body().Position() + toward * 10.0f + Axis::Up * 1.6f);
        for (int frame = 0; frame < 30; ++frame) {
            Game.Frame();
            const Navigation::PathAgent& hen = *nearest();
            const Vec3 apart = (hen.Position() - Body().Position()) * Vec3(1, 0, 1);
            closest = std::min(closest, glm::length(apart) - hen.Radius());
        }
    }
    SetKey(Key::W, false);
    // The player keeps 0.4 from a hen's middle, and a hen walks on up to 0.85 of their rooms.
    EXPECT_GT(closest, 0.25f);
}

} // namespace
} // namespace Furrow

/*
 * Checks ray and overlap queries, resting and falling bodies, contact messages and bodies that are
 * moved by hand. Queries are asked directly after a change, without a frame in between. Tests of
 * motion let the scene run and compare positions with what speed, size and gravity give. A
 * listener component writes down whom it touched, so the order and number of messages can be
 * compared as well.
 */
#include <gmock/gmock.h>

#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/PhysicsScene.h"

namespace Furrow::Physics {
namespace {

using testing::ElementsAre;
using PhysicsTest = PhysicsScene;

// Notes the name of the other node, and not its own. Boxes from AddBox are all called "Box", the
// floor among them.
struct ContactDiary final : Component, IContactListener {
    std::vector<std::string> Heard;
    ContactPoint LastContact;

    void OnTriggerEnter(Collider& other) override { Heard.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Heard.push_back("hit " + collision.Other.Name());
        LastContact = collision.Contact;
    }
};

float DistanceAhead(Vec3 origin, LayerMask mask = AllLayers, Triggers triggers = Triggers::Ignore) {
    const auto hit = Raycast(origin, Axis::Forward, 100, mask, triggers);
    // A miss becomes -1, which cannot be mistaken for a distance.
    return hit ? hit->Distance : -1;
}

TEST_F(PhysicsTest, ARayHitsEachShapeFromOutsideOnly) {
    // Turned by 45 degrees, the box shows the ray an edge, which lies the square root of 2 before
    // its centre instead of 1.
    AddBox({0, 5, 10}, {2, 2, 2}).SceneNode().SetRotation(Math::AngleAxis(45, Axis::Up));
    // The scale of 4 makes the radius 0.25 * 4 = 1. The ray at x = 10.6 passes 0.6 beside the
    // centre and meets the ball 0.8 before it, at 9.2.
    Add("Ball", {10, 5, 10}).SetLocalScale(Vec3(4));
    Add("Person", {20, 0, 10});

    EXPECT_NEAR(DistanceAhead({0, 5, 0}), 10 - std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(DistanceAhead({10.6f, 5, 0}), 9.2, 1e-4);
    // At y = 1 the ray meets the straight part of the capsule, so the distance is 10 - 0.35.
    EXPECT_NEAR(DistanceAhead({20, 1, 0}), 9.65, 1e-4);
    EXPECT_NEAR(Raycast({20, 5, 10}, -Axis::Up, 10)->Point.y, 1.8, 1e-4);
    EXPECT_EQ(Raycast({3, 5, 3}, -Axis::Up, 10)->Normal, Axis::Up);
    // The floor is 5 below the origin, just out of reach of 4.9.
    EXPECT_FALSE(Raycast({3, 5, 3}, -Axis::Up, 4.9f));
    // A ray that starts inside a shape does not report that shape.
    for (const Vec3& inside : {Vec3(0, 5, 10), Vec3(10, 5, 10), Vec3(20, 1, 10)}) EXPECT_EQ(DistanceAhead(inside), -1);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnceAndObeyOnlyTheirMask) {
    Node& parent = Node::Create("Parent");
    BoxCollider& box = AddBox({0, 5, 10}, {2, 2, 2});
    box.SceneNode().SetParent(&parent);
    const Vec3 eye{0, 5, 0};
    EXPECT_EQ(DistanceAhead(eye), 9);

    parent.SetPosition({0, 0, 5});
    // Only the parent was moved and no frame has run, yet the bounds follow: the centre is at 15
    // and the near side at 14.
    EXPECT_EQ(box.WorldBounds().Min.z, 14);
    EXPECT_EQ(DistanceAhead(eye), 14);
    box.SceneNode().SetLayer(Ghost);
    EXPECT_EQ(DistanceAhead(eye, MaskOf(0)), -1);
    EXPECT_EQ(DistanceAhead(eye, MaskOf(Ghost)), 14);
    box.SetTrigger(true);
    EXPECT_EQ(DistanceAhead(eye), -1);
    EXPECT_EQ(DistanceAhead(eye, AllLayers, Triggers::Include), 14);

    std::vector<Collider*> found;
    // The nearest point of the box is its edge at (1, 6, 15), about 1.41 away, so a radius of 1.3
    // misses and 1.5 touches. The list is used again and has to hold only the latest result.
    OverlapSphere({2, 7, 15}, 1.3f, AllLayers, found);
    EXPECT_THAT(found, ElementsAre());
    OverlapSphere({2, 7, 15}, 1.5f, AllLayers, found);
    EXPECT_THAT(found, ElementsAre(&box));
    parent.SetActive(false);
    OverlapSphere({2, 7, 15}, 1.5f, AllLayers, found);
    EXPECT_THAT(found, ElementsAre());
}

TEST_F(PhysicsTest, ABodyComesToRestAndFallsOnWhenItsSupportGoes) {
    BoxCollider& table = AddBox({0, 0.5f, 0}, {4, 1, 4});
    Node& dumbbell = Add("Dumbbell", {0, 3, 0});
    auto& diary = dumbbell.AddComponent<ContactDiary>();
    Wait(6);
    // The table's top is at 1 and half a box adds 0.25.
    EXPECT_NEAR(dumbbell.Position().y, 1.25, 0.02);
    // Both end boxes belong to one body, and the touch of each is told separately.
    EXPECT_THAT(diary.Heard, ElementsAre("hit Box", "hit Box"));
    EXPECT_GT(diary.LastContact.Normal.y, 0.9);

    // By now the body has long been at rest, so losing its support has to set it moving again.
    table.SceneNode().Destroy();
    Wait(2);
    EXPECT_NEAR(dumbbell.Position().y, 0.25, 0.02);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsLetABodyThrough) {
    BoxCollider& ignored = AddBox({0, 2, 0}, {20, 0.5f, 20});
    AddBox({0, 1, 0}, {20, 0.5f, 20}).SceneNode().SetLayer(Ghost);
    Node& through = Add("Ball", {0, 3, 0});
    Node& stopped = Add("Ball", {3, 3, 0});
    IgnoreCollision(ignored, *through.GetComponent<Collider>());
    Wait(5);
    EXPECT_NEAR(through.Position().y, 0.25, 0.02);
    // The ignored slab has its top at 2.25, and the radius adds 0.25. The ball at x = 0 passes
    // this slab and the Ghost slab below it, down to the floor.
    EXPECT_NEAR(stopped.Position().y, 2.5, 0.02);

    // False takes the exception back, so the same ball now stops on the slab.
    IgnoreCollision(ignored, *through.GetComponent<Collider>(), false);
    through.SetPosition({0, 3, 0});
    Wait(2);
    EXPECT_NEAR(through.Position().y, 2.5, 0.02);
}

TEST_F(PhysicsTest, BothSidesHearATriggerOnceEachWay) {
    BoxCollider& zone = AddBox({0, 2, 0}, {2, 1, 2});
    zone.SetTrigger(true);
    auto& zoneDiary = zone.SceneNode().AddComponent<ContactDiary>();
    // A solid box inside the zone but out of the ball's way. Neither has a body, and the zone's
    // diary must not mention it.
    AddBox({0.9f, 2, 0.9f}, {0.1f, 0.1f, 0.1f});
    auto& ballDiary = Add("Ball", {0, 4, 0}).AddComponent<ContactDiary>();
    Wait(2);
    EXPECT_THAT(zoneDiary.Heard, ElementsAre("enter Ball", "exit Ball"));
    // The last entry is the floor, the two before it are the zone.
    EXPECT_THAT(ballDiary.Heard, ElementsAre("enter Box", "exit Box", "hit Box"));
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAndKeepsWhatIsWrittenToIt) {
    Node& person = Add("Person", {0, 0, 0});
    person.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    Wait(0.1);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = person.Position().x;
        // Writes a rotation in every frame. It must not disturb the even step of 3 / 60 = 0.05,
        // and the 30 single degrees must add up.
        person.Rotate(Axis::Up, 1);
        Wait(1.0 / 60);
        ASSERT_NEAR(person.Position().x - before, 0.05, 1e-4);
    }
    EXPECT_NEAR(Math::ToEuler(person.Rotation()).y, 30, 0.01);

    person.SetPosition({-20, 0, 0});
    Wait(1);
    // One second at speed 3 leads from -20 to -17. The tolerance is a little more than one frame's
    // step.
    EXPECT_NEAR(person.Position().x, -17, 0.07);
}

TEST_F(PhysicsTest, AnUprightBodySlidesAlongAWallOfPiecesWithoutSinkingInOrCatching) {
    // Ten boxes side by side form a wall from x = -1 to 19 with its face at z = 1. A radius of
    // 0.35 keeps the person's centre at 0.65.
    for (int x = 0; x < 20; x += 2) AddBox({static_cast<float>(x), 1, 1.1f}, {2, 2, 0.2f});
    Node& person = Add("Person", {0, 0, 0});
    Rigidbody& body = *person.GetComponent<Rigidbody>();
    // Set anew on every fixed tick, so the body keeps pressing against the wall while it slides
    // along.
    const Subscription push = Run.On(Phase::FixedTick).Connect([&] { body.SetVelocity({3, 0, 3.3f}); });
    Wait(0.5);
    for (int frame = 0; frame < 240; ++frame) {
        const float before = person.Position().x;
        Wait(1.0 / 60);
        ASSERT_NEAR(person.Position().z, 0.65, 0.015);
        ASSERT_NEAR(person.Position().x - before, 0.05, 0.01);
    }
}

TEST_F(PhysicsTest, AKinematicBodyStaysWhereItIsPutUntilItIsLetGo) {
    Node& ball = Add("Ball", {0, 3, 0});
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    Wait(0.2);
    // The ball is already falling here, and from now on neither gravity nor that fall may move it.
    body.SetKinematic(true);
    ball.SetPosition({5, 3, 0});
    Wait(1);
    EXPECT_EQ(ball.Position(), Vec3(5, 3, 0));

    body.SetKinematic(false);
    // Upward speed g for one second under gravity g gives g - g / 2. Speed left over from the
    // earlier fall would make the result too low.
    body.AddVelocity({0, Gravity, 0});
    Wait(1);
    EXPECT_NEAR(ball.Position().y, 3 + Gravity / 2, 0.15);
}

TEST_F(PhysicsTest, ACollidersBodyMayGoWithoutItOrJustBeforeIt) {
    Node& dumbbell = Add("Dumbbell", {0, 3, 0});
    Wait(0.2);
    // With the body gone, the colliders stay where they are as fixed ones. Then only the left one
    // is removed, so the ball at x = 1 is caught and the one at x = -1 falls to the floor.
    dumbbell.GetComponent<Rigidbody>()->Destroy();
    dumbbell.Find("Left")->GetComponent<Collider>()->Destroy();
    Node& caught = Add("Ball", {1, 4, 0});
    Node& missed = Add("Ball", {-1, 4, 0});
    Wait(2);
    EXPECT_GT(caught.Position().y, 3);
    EXPECT_LT(missed.Position().y, 0.3);
}

TEST_F(PhysicsTest, APoseThatIsNotANumberHarmsNothing) {
    const Vec3 nowhere(std::numeric_limits<float>::quiet_NaN());
    Node& box = AddBox({0, 5, 10}, {2, 2, 2}).SceneNode();
    Node& ball = Add("Ball", {0, 2, 0});
    Wait(0.1);
    box.SetPosition(nowhere);
    ball.SetPosition(nowhere);
    ball.GetComponent<Rigidbody>()->SetVelocity(nowhere);
    Wait(2);
    // The ball still lands as if the pose and the speed that are not numbers had not been written.
    EXPECT_NEAR(ball.Position().y, 0.25, 0.02);
    EXPECT_EQ(DistanceAhead(nowhere), -1);

    // A proper position makes the box visible to rays again.
    box.SetPosition({0, 5, 10});
    EXPECT_EQ(DistanceAhead({0, 5, 0}), 9);
}

} // namespace
} // namespace Furrow::Physics

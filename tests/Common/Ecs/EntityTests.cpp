/*
 * Checks the life of entities and of the components that systems add to them or take away. The
 * first tests use a bare world or event bus. The others spawn nodes from JSON in a running game,
 * put request or timing components on their entities, let frames pass, and look at both the entity
 * and its node. Since systems act during a frame, a change shows only after Game.Frame or
 * Game.Wait.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/Animators/AnimatorHolder.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Events/EventsBus.h"
#include "Common/Ecs/Outlines/OutlineHolder.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Common/Ecs/ProxyEcs.h"
#include "Common/Ecs/Timing/ScalerSystem.h"
#include "Common/Ecs/Timing/TimerSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Outline.h"
#include "Support/EntityTest.h"

namespace Furrow {

using testing::ElementsAre;
using Entities = EntityTest;

TEST(PackedEntities, AStaleOneNeverReachesTheSlotsNextOwner) {
    Ecs::World world;
    const PackedEntity old = EcsFactory::AddNewEntity(world, LifeTime{1});
    EXPECT_EQ(old, EcsFactory::GetPackedEntity(old.Id(), world));
    world.Delete(old.Id());
    const PackedEntity heir = EcsFactory::AddNewEntity(world, LifeTime{2});
    // The rest proves something only if the new entity has taken over the old one's slot, so that
    // the two differ in nothing but what the packed form adds to the id.
    ASSERT_EQ(heir.Id(), old.Id());

    EXPECT_NE(old, heir);
    EXPECT_FALSE(old.Has<LifeTime>());
    EXPECT_TRUE(EcsFactory::GetPackedEntity(old.Entity).IsEmpty());
    EXPECT_THROW(old.GetOrCreate<Destroy>(), std::logic_error);
    // Deleting through a stale handle does nothing, where GetOrCreate throws; the heir keeps its
    // value of 2.
    old.Del<LifeTime>();
    EXPECT_EQ(heir.Get<LifeTime>().Value, 2);
}

TEST(Events, LastUntilTheCleanUpSystemRuns) {
    struct Dawn : IEventSingleton {
        int Day = 0;
    };
    struct Raindrop : IEventReplicant {};
    EventsBus bus;
    const auto cleanUp = bus.GetDestroyEventsSystem();
    cleanUp->IncSingleton<Dawn>().IncReplicant<Raindrop>();

    bus.NewEventSingleton<Dawn>().Day = 3;
    // A second request for a singleton returns the existing event with its Day of 3. The world
    // therefore holds three entities: one Dawn and two Raindrops.
    EXPECT_EQ(bus.NewEventSingleton<Dawn>().Day, 3);
    bus.NewEvent<Raindrop>();
    bus.NewEvent<Raindrop>();
    EXPECT_EQ(bus.GetEventsWorld().EntityCount(), 3);
    Dawn copy;
    EXPECT_TRUE(bus.HasEventSingleton(copy));

    cleanUp->Run();
    // A second pass finds nothing left to remove and must cope with that.
    cleanUp->Run();
    EXPECT_FALSE(bus.HasEventSingleton(copy));
    EXPECT_EQ(copy.Day, 0);
    EXPECT_FALSE(bus.HasEvents<Raindrop>());
}

// The holder takes Roof although it is inactive, and leaves out Sign because of its ignore mark.
// Cart has a holder component, which makes it an entity of its own: its outline isn't taken, and
// it is not registered along with the barn.
TEST_F(Entities, RegisteringStopsAtNestedEntities) {
    const PackedEntity entity = Spawn(R"({
        "Components": {"Guid": {"Id": "barn"}, "OutlineHolderComponent": {}, "AnimatorHolderComponent": {}},
        "Children": [
          {"Name": "Roof", "Active": false, "Components": {"Outline": {}}},
          {"Name": "Sign", "Components": {"Outline": {}, "IgnoreOutlineControl": {}}},
          {"Name": "Cart", "Components": {"OutlineHolderComponent": {}, "Outline": {}}}]})");

    EXPECT_EQ(entity.Get<GuidHolder>().Id, "barn");
    ASSERT_EQ(entity.Get<OutlineHolder>().Outlines.size(), 1u);
    EXPECT_EQ(entity.Get<OutlineHolder>().Outlines[0]->Name(), "Roof");
    EXPECT_FALSE(NodeOf(entity).Find("Cart")->GetComponent<AEcsComponent>()->IsEcsInited());
    EXPECT_FALSE(entity.Has<AnimatorHolder>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Animator not found. Path = /Thing"));

    EXPECT_TRUE(entity.Has<NewEntityTag>());
    Game.Frame();
    EXPECT_FALSE(entity.Has<NewEntityTag>());
}

TEST_F(Entities, DisabledTagFollowsWhatTheNodeIsAtThePass) {
    const PackedEntity entity = Spawn();
    NodeOf(entity).SetActive(false);
    Game.Frame();
    EXPECT_TRUE(entity.Has<DisabledTag>());

    // Three switches within one frame end with the node active. The tag follows that last state,
    // not the changes in between.
    for (const bool active : {true, false, true}) NodeOf(entity).SetActive(active);
    Game.Frame();
    EXPECT_FALSE(entity.Has<DisabledTag>());
}

TEST_F(Entities, AParentTakesItsWholeTreeDownInOnePass) {
    const PackedEntity root = Spawn(), first = Spawn(), second = Spawn(), grandchild = Spawn(), movedAway = Spawn();
    // Children are listed in the order they were attached. Giving movedAway a new parent below
    // also takes it out of this list.
    for (const PackedEntity child : {first, movedAway, second}) EcsParentFactory::SetParent(child, root);
    EcsParentFactory::SetParent(grandchild, first);
    const PackedEntity otherRoot = Spawn();
    EcsParentFactory::SetParent(movedAway, otherRoot);
    // With true the list goes down the whole tree, level by level: second comes before grandchild,
    // although grandchild hangs under first.
    EXPECT_THAT(EcsParentFactory::GetChilds(root, true), ElementsAre(first, second, grandchild));

    const Ref<Node> leaf = NodeOf(grandchild);
    root.GetOrCreate<Destroy>();
    Game.Frame();
    for (const PackedEntity gone : {root, first, second, grandchild}) EXPECT_FALSE(gone.IsValid());
    EXPECT_FALSE(leaf);

    ASSERT_TRUE(movedAway.IsValid());
    movedAway.GetOrCreate<Destroy>();
    Game.Frame();
    EXPECT_TRUE(EcsParentFactory::GetChilds(otherRoot, false).empty());
}

TEST_F(Entities, TimersScalersAndLifeTimesRunOut) {
    const PackedEntity entity = Spawn();
    entity.GetOrCreate<Timer>().Value = 0.2f;
    // Runs for 1 s from scale 1 to 3, so after 0.5 s the scale is 1 + 2 * 0.5 = 2.
    entity.GetOrCreate<Scaler>() = {1, 0, Vec3(1), Vec3(3), NodeOf(entity)};
    entity.GetOrCreate<LifeTime>().Value = 1.5f;

    Game.Wait(0.5);
    // TimerDone is still there 0.3 s after the timer ran out, whereas OnEndScale below is gone one
    // frame after it appears.
    EXPECT_TRUE(entity.Has<TimerDone>());
    EXPECT_NEAR(NodeOf(entity).LocalScale().x, 2, 0.01);
    ASSERT_TRUE(Game.WaitUntil([&] { return entity.Has<OnEndScale>(); }, 0.6));
    EXPECT_EQ(NodeOf(entity).LocalScale(), Vec3(3));
    Game.Frame();
    EXPECT_FALSE(entity.Has<OnEndScale>());
    // Adds up to a little over 1.5 s since the spawn, just past the lifetime.
    Game.Wait(0.55);
    EXPECT_FALSE(entity.IsValid());
}

TEST_F(Entities, AnEffectEndsWithItsLifeTimeOrItsParent) {
    const Prefab<> puff =
        ReadTemplate(R"({"Name": "Puff", "Components": {"ParticleSystem": {"StopAction": "Destroy"}}})");
    const PackedEntity parent = Spawn();
    // Without a prefab the request is used up and spawns nothing, which leaves two puffs from
    // three requests.
    EffectRequests::SpawnEffectRequest(World(), {}, {});
    EffectRequests::SpawnEffectRequest(World(), {puff, 3}, {1, 2, 3});
    EffectRequests::SpawnEffectRequest(World(), {puff, 9}, {}, {}, &NodeOf(parent), parent);
    Game.Wait(2);
    EXPECT_EQ(CountOf<SpawnEffectRequest>(), 0);
    EXPECT_EQ(Playtest::FindActive("Puff").size(), 2u);

    // The puff with 9 s to live goes with its parent. The free one stays until its own 3 s are
    // over, which the last wait brings to about 3.1.
    parent.GetOrCreate<Destroy>();
    Game.Frame();
    EXPECT_EQ(Find("Puff").Position(), Vec3(1, 2, 3));
    Game.Wait(1.1);
    EXPECT_TRUE(Playtest::FindActive("Puff").empty());
}

TEST_F(Entities, AnOutlineShowsWhileItIsRequested) {
    const PackedEntity entity =
        Spawn(R"({"Components": {"OutlineHolderComponent": {}, "Outline": {"Enabled": false}}})");
    const auto& outline = *NodeOf(entity).GetComponent<Render::Outline>();
    entity.GetOrCreate<OutlineRequest>().Color = {1, 0, 0, 1};
    Game.Frame();
    EXPECT_TRUE(outline.Enabled());
    EXPECT_EQ(outline.OutlineColor(), (Color{1, 0, 0, 1}));

    entity.Del<OutlineRequest>();
    Game.Frame();
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(Entities, ContactsAreRecordedOnceTheIgnoringIsOver) {
    const PackedEntity wall =
        Spawn(R"({"Position": [0, 50, 0], "Components": {"BoxCollider": {}, "CollisionCollector": {}}})");
    const PackedEntity ball = Spawn(R"({"Position": [-2, 50, 0],
        "Components": {"SphereCollider": {}, "Rigidbody": {"UseGravity": false}, "CollisionCollector": {}}})");
    std::vector<PhysicCollisionData> seen;
    // Contacts are gathered right after the physics steps because the records no longer exist once
    // the frame is over, as the count of 0 at the end shows. The wall has a collector as well, so
    // the filter keeps to the ball's side.
    const auto watch = Game.Run().Runtime().On(Phase::AfterFixedSteps).Connect([&] {
        for (auto [entity, contact] : Ecs::Filter<Inc<PhysicCollisionData>>(World())) {
            if (contact.FirstEntity == ball) seen.push_back(contact);
        }
    });
    auto& body = *NodeOf(ball).GetComponent<Physics::Rigidbody>();

    ProxyPhysics::MakeIgnoreCollisionRequest(ball, wall, 1);
    body.SetVelocity({4, 0, 0});
    // At 4 units a second the ball gets from x = -2 to about 2.4 and so crosses the wall at 0. It
    // passes x = 2 as the one second of ignoring ends, already clear of the wall.
    Game.Wait(1.1);
    EXPECT_GT(NodeOf(ball).Position().x, 2);
    EXPECT_TRUE(seen.empty());

    body.SetVelocity({-4, 0, 0});
    Game.Wait(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].OtherEntity, wall);
    // The recorded velocity is the one before the impact, not what the bounce left of it.
    EXPECT_NEAR(seen[0].FirstVel.x, -4, 0.1);
    EXPECT_EQ(CountOf<PhysicCollisionData>(), 0);
}

} // namespace Furrow

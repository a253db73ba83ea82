/*
 * Checks the helpers around entities: filters, searches through the node tree, features, physics
 * switches and animator access. Apart from the filter test, each builds its nodes from small JSON
 * templates in a running game, calls the helper directly, and reads the result off the nodes or
 * components. Where a template nests nodes, the nesting is the point, as it decides how far a
 * helper reaches.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/Animators/AnimatorHolder.h"
#include "Common/Ecs/Animators/AnimatorProvider.h"
#include "Common/Ecs/Outlines/OutlineFeature.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Common/Ecs/ProxyEcs.h"
#include "Common/Ecs/ProxyFeature.h"
#include "Common/Ecs/TransformRotatorHolder.h"
#include "Common/Utils/ViewHelper.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Outline.h"
#include "Support/EntityTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;
using EntityToolkit = EntityTest;

TEST(EntityFilters, GiveTheirFirstAllOrAnyEntity) {
    Ecs::World world;
    // Made while the world is empty and used again after entities are added: a filter follows its
    // world and is no snapshot.
    const Ecs::Filter<Inc<LifeTime>> filter(world);
    EXPECT_FALSE(EcsFactory::TryGetFirstEntity(filter));
    // On an empty filter First throws, while TryGetFirstEntity gives an empty result that can be
    // tested.
    EXPECT_THROW(EcsFactory::First<LifeTime>(filter), std::logic_error);

    const Ecs::Entity first = EcsFactory::AddNewEntity(world, LifeTime{1}).Id();
    const Ecs::Entity second = EcsFactory::AddNewEntity(world, LifeTime{2}).Id();
    EXPECT_EQ(EcsFactory::First<LifeTime>(filter).Value, 1);
    EXPECT_THAT(EcsFactory::ToEntityList(filter), ElementsAre(first, second));
    std::set<float> drawn;
    // With an even draw, the chance that 64 tries give the same value each time is 2 in 2^64, so a
    // failure here isn't bad luck.
    for (int draw = 0; draw < 64; ++draw) drawn.insert(EcsFactory::Random<LifeTime>(filter).Value);
    EXPECT_THAT(drawn, ElementsAre(1, 2));
}

TEST_F(EntityToolkit, EachSearchStopsWhereItShould) {
    const Node& root = Instantiate(ReadTemplate(R"({"Components": {"Outline": {}}, "Children": [
        {"Name": "Bare", "Children": [
          {"Name": "Roof", "Components": {"Outline": {}}, "Children": [{"Name": "Vane", "Components": {"Outline": {}}}]}]},
        {"Name": "Cart", "Components": {"OutlineHolderComponent": {}, "Outline": {}}}]})"));
    const auto names = [](const std::vector<Render::Outline*>& found) {
        std::string text;
        for (const Render::Outline* outline : found) text += outline->Name() + ";";
        return text;
    };
    // Walks through Bare, which has no outline, and on below Roof to Vane, but leaves out Cart, a
    // nested entity.
    EXPECT_EQ(names(ProxyEcs::GetComponentsInChildren<Render::Outline>(root)), "Thing;Roof;Vane;");
    // Gives the root's own outline and that of the nested entity, and passes over what lies
    // beneath Bare.
    EXPECT_EQ(names(ProxyEcs::GetHostEcsComponentsInChildren<Render::Outline>(root)), "Thing;Cart;");
    // Below the root each branch ends at its first outline: Roof hides Vane, while Cart is
    // included in spite of being an entity.
    EXPECT_EQ(names(ProxyEcs::GetUntilFindingHostEcsComponentsInChildren<Render::Outline>(root)), "Thing;Roof;Cart;");
}

TEST_F(EntityToolkit, AFeatureRunsItsSubFeaturesAndItsDestroySteps) {
    struct Rotten {};
    auto feature = std::make_unique<Feature>();
    ProxyFeature(*feature, Resolve<ISystemFactory>()).Add<OutlineFeature>().MakeDestroy<Rotten>();
    const PackedEntity lit = Spawn(R"({"Components": {"OutlineHolderComponent": {}, "Outline": {"Enabled": false}}})");
    const PackedEntity rotten = Spawn();
    lit.GetOrCreate<OutlineAlways>();
    rotten.GetOrCreate<Rotten>();

    // The feature isn't part of the running game, so its systems are run by hand. The cast to a
    // reference throws if one of them isn't a run system. The frame after that lets the game's own
    // systems act on what these have left behind.
    for (const auto& system : feature->GetSystems()) dynamic_cast<Ecs::IRunSystem&>(*system).Run();
    Game.Frame();
    EXPECT_TRUE(NodeOf(lit).GetComponent<Render::Outline>()->Enabled());
    EXPECT_FALSE(rotten.IsValid());
}

TEST_F(EntityToolkit, OnlyAnotherCollectorInATriggerIsRecorded) {
    const PackedEntity gate = Spawn(R"({"Position": [0, 50, 0],
        "Components": {"BoxCollider": {"IsTrigger": true}, "CollisionCollector": {}}})");
    // The collider sits on a child, while the body and the collector are on the parent. The
    // contact must still name the parent's entity.
    const PackedEntity ball = Spawn(R"({"Position": [-2, 50, 0],
        "Components": {"Rigidbody": {"UseGravity": false}, "CollisionCollector": {}},
        "Children": [{"Components": {"SphereCollider": {}}}]})");
    const PackedEntity stray = Spawn(R"({"Position": [-5, 50, 0],
        "Components": {"SphereCollider": {}, "Rigidbody": {"UseGravity": false}}})");
    std::vector<PhysicTriggerData::Mode> seen;
    const auto watch = Game.Run().Runtime().On(Phase::AfterFixedSteps).Connect([&] {
        for (auto [entity, contact] : Ecs::Filter<Inc<PhysicTriggerData>>(World())) {
            // The ball has a collector too, so records seen from its side are skipped.
            if (contact.FirstEntity != gate) continue;
            EXPECT_TRUE(contact.IsValid() && contact.OtherEntity == ball);
            seen.push_back(contact.TriggerMode);
        }
    });
    for (const PackedEntity mover : {ball, stray})
        NodeOf(mover).GetComponent<Physics::Rigidbody>()->SetVelocity({4, 0, 0});
    // At 4 units a second the ball gets from -2 to 6 and the stray from -5 to 3. Both cross the
    // gate, yet the stray has no collector and leaves no record.
    Game.Wait(2);
    EXPECT_THAT(seen, ElementsAre(PhysicTriggerData::Mode::Enter, PhysicTriggerData::Mode::Exit));

    const auto& collider = *NodeOf(ball).GetComponentInChildren<Physics::Collider>();
    // Switching has to reach colliders on child nodes, since the ball has none on its own node.
    ProxyPhysics::DisableAllCollides(ball);
    EXPECT_FALSE(collider.Enabled());
    ProxyPhysics::EnableAllCollides(ball);
    EXPECT_TRUE(collider.Enabled());
}

TEST_F(EntityToolkit, AnimatorsAndRotatorsAreFoundAndDriven) {
    const auto content = LoadGameContent({
        {"Moves", R"({"Type": "AnimatorController", "States": [{"Name": "Idle"}, {"Name": "Peck"}],
            "Parameters": [{"Name": "Wave"}, {"Name": "Nod"}, {"Name": "Mood", "Type": "Int"}]})"},
        {"Hen", R"({"Components": {"AnimatorHolderComponent": {}, "TransformRotatorHolderComponent": {},
                                   "DefaultAnimatorProvider": {"Animator": "Body"}},
            "Children": [{"Name": "Body", "Components": {"Animator": {"Controller": "Moves"}, "TransformRotator": {}}}]})"},
    });
    const PackedEntity hen = EcsFactory::RegisterInEcs(Instantiate(content->LoadPrefab("Hen")), World());
    EXPECT_TRUE(hen.Has<TransformRotatorHolder>());
    Animation::Animator& animator = *hen.Get<AnimatorHolder>().Animator;
    const auto values = [&] {
        // Triggers read as integers, 1 while set and 0 otherwise, so a single tuple shows them
        // next to the real Int parameter.
        return std::tuple(animator.GetInteger("Wave"), animator.GetInteger("Nod"), animator.GetInteger("Mood"));
    };

    auto& provider = *NodeOf(hen).GetComponent<AnimatorProvider>();
    provider.PlayAnimation("Peck");
    provider.SetTrigger("Wave");
    provider.SetIntegerParameter("Mood", 3);
    EXPECT_EQ(values(), std::tuple(1, 0, 3));
    // Sets Nod and clears Wave but keeps Mood at 3: resetting applies to triggers and leaves other
    // parameters alone.
    ProxyAnimator::SetTriggerAndResetOtherTriggers(animator, "Nod");
    EXPECT_EQ(values(), std::tuple(0, 1, 3));
    Helper::ResetAllTriggers(animator);
    EXPECT_EQ(values(), std::tuple(0, 0, 3));
    Game.Wait(0.1);
    EXPECT_EQ(animator.CurrentState()->Name, "Peck");
    // The content is a local and would be destroyed before the fixture's Game. Quitting here ends
    // the game while the content that the hen was loaded from still exists.
    Game.Quit();
}

} // namespace
} // namespace Furrow

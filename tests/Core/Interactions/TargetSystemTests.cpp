/*
 * Runs InteractTargetSystem without the full game: two bell systems of different kinds share one
 * user, one set of services and a small world. Offer hands candidates straight to
 * InteractTargetService, and Pass moves time on in fixed steps, sets the button and runs both
 * systems in order. The times in RungAt then show when an interaction fired, and TargetOf shows
 * which kind holds the target. The last test drives the outline service and its system in the same
 * world.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/GameEntityProvider.h"
#include "Core/Interactions/InteractTargetSystem.h"
#include "Core/Interactions/Outlines/InteractOutlineSystem.h"
#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Engine/Render/Outline.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/GameTest.h"

namespace Furrow {

using testing::DoubleNear;
using testing::ElementsAre;

namespace {

// An empty component that marks what the bell systems may target.
struct Bell {};

/// Rings whatever bell its user holds the main button on.
class BellTargetSystem final : public InteractTargetSystem {
public:
    using InteractTargetSystem::InteractTargetSystem;

    void Run() override {
        for (auto [entity, user] : _userFilter) {
            if (!MayLookForTarget(user, true)) continue;
            auto& action = FindCurrentOrNearestTarget<Bell>(user, AnyTarget, &Outcome);
            // The input is looked at only when there is a target, so a held button alone builds up
            // no progress.
            if (action.TargetInfo && CheckInputAndStartInteract(_world.Pack(entity), action, true)) {
                RungAt.push_back(Time::Now());
            }
        }
    }

    InteractActionType InteractType() const override { return Kind; }

    // A field and not a constant, so that two objects of this one class can compete as different
    // kinds.
    InteractActionType Kind = InteractActionType::Mining;
    // Receives what the last search reported about the target, such as New or Lost.
    InteractionTargetCallback Outcome = InteractionTargetCallback::Same;
    std::vector<double> RungAt;
};

/// Two kinds of interaction, and candidates that the test hands out in place of the searches.
class TargetSystems : public testing::Test {
protected:
    TargetSystems() {
        // Pass keeps the claims on this entity, so it has to exist before the first step.
        Game.SetEntity(Make<Furrow::Game>());
        Later.Kind = InteractActionType::Demolition;
        // Only the earlier kind gets settings. The later one has none and therefore no hold time
        // or delay.
        User.Get<InteractionUser>().ActionInfosByActionTypes[Earlier.Kind] =
            InteractionUserActionInfo{0.5f, 0.2f, 1, {}, {}};
    }

    template <class T>
    PackedEntity Make() {
        const Ecs::Entity entity = World.NewEntity();
        World.Add<T>(entity);
        return World.Pack(entity);
    }

    // The bell and its trigger are separate entities. The offer is made once and stands through
    // later passes, and the higher score wins within a kind.
    PackedEntity Offer(InteractActionType kind, float score,
                       InteractionLogicType logic = InteractionLogicType::Button) {
        const PackedEntity bell = Make<Bell>();
        const PackedEntity trigger = Make<InteractTrigger>();
        trigger.Get<InteractTrigger>().InteractionLogicType = logic;
        Targets.SetCanTarget(bell, kind, {trigger, score});
        return bell;
    }

    void Pass(double seconds, bool pressed) {
        constexpr double Step = 0.01;
        Input.MainInteractButtonPressed = pressed;
        // Rounded, because a quotient such as 0.35 / 0.01 need not come out whole in floating
        // point, and cutting it off could lose a step.
        for (int step = 0; step < Math::RoundToInt(seconds / Step); ++step) {
            Engine.RunFrame(Step);
            auto& claims = Game.Entity().GetOrCreate<MainInteractionTriggerInfo>();
            // This claim holds for one frame only, while the one below lasts until the button is
            // released. That difference lets a kind that has fired keep the button.
            claims.PreInteractTriggerType = InteractActionType::None;
            if (!pressed) claims.TriggerType = InteractActionType::None;
            // Progress is removed before each run, so what is found after a pass was written by
            // its last step.
            User.Del<InteractTriggerProgress>();
            // The order decides the priority: the system that runs first can claim the button
            // first.
            Earlier.Run();
            Later.Run();
        }
    }

    PackedEntity TargetOf(const BellTargetSystem& system) const { return InteractionUser::TargetOf(User, system.Kind); }

    // Members are built in the order of declaration, and the services and systems take the ones
    // above them as arguments. Moving one up would hand it something not yet built.
    Runtime Engine;
    Ecs::World World;
    InputData Input;
    AssetProvider Assets{GameContent()};
    GameEntityProvider Game;
    InteractTargetService Targets{Input};
    ProxyInteractionService Interaction{Assets, Game};
    InteractOutlineService Outlines{Assets};
    BellTargetSystem Earlier{Targets, Interaction, Outlines, World};
    BellTargetSystem Later{Targets, Interaction, Outlines, World};
    PackedEntity User = Make<InteractionUser>();
};

} // namespace

TEST_F(TargetSystems, AHoldFiresInItsRhythmAndAReleaseStartsOver) {
    Offer(Earlier.Kind, 1);
    Pass(0.35, true);
    // The first firing needs 0.5 + 0.2 = 0.7 s, so 0.35 s is half of it.
    EXPECT_NEAR(User.Get<InteractTriggerProgress>().Value, 0.5, 0.01);
    Pass(0.85, true);
    // At 1.2 s the user is in the pause after the firing at 0.7 s, where no progress shows.
    EXPECT_FALSE(User.Has<InteractTriggerProgress>());
    Pass(0.8, true);
    Pass(0.1, false);
    Pass(1, true);
    // The second comes at 0.7 + 1 + 0.2 = 1.9. The release ends at 2.1, and the full 0.7 s from
    // there gives 2.8.
    EXPECT_THAT(Earlier.RungAt, ElementsAre(DoubleNear(0.7, 0.03), DoubleNear(1.9, 0.03), DoubleNear(2.8, 0.03)));
}

TEST_F(TargetSystems, WithNoHoldTimeAHeldButtonFiresOnceInEachRepeatDelay) {
    User.Get<InteractionUser>().ActionInfosByActionTypes[Earlier.Kind] = InteractionUserActionInfo{0, 0, 0.3f, {}, {}};
    Offer(Earlier.Kind, 1);
    Pass(1, true);
    // The first press fires at once, and then the delay, rounded up to whole frames, stands between firings.
    ASSERT_EQ(Earlier.RungAt.size(), 4u);
    // The clock has already moved one step when the systems run for the first time.
    EXPECT_NEAR(Earlier.RungAt[0], 0.01, 1e-6);
    for (std::size_t firing = 1; firing < Earlier.RungAt.size(); ++firing) {
        const double gap = Earlier.RungAt[firing] - Earlier.RungAt[firing - 1];
        EXPECT_TRUE(gap > 0.3 - 1e-6 && gap < 0.31 + 1e-6) << gap;
    }
}

TEST_F(TargetSystems, OnlyAnImmediateTriggerFiresWithNoButton) {
    const PackedEntity mute = Offer(Earlier.Kind, 1, InteractionLogicType::None);
    Pass(1, true);
    World.Delete(mute.Id());
    // One step without the bell lets the system report the loss before the next offer arrives. The
    // clock is now at 1.01.
    Pass(0.01, false);
    EXPECT_EQ(Earlier.Outcome, InteractionTargetCallback::Lost);
    Offer(Earlier.Kind, 1, InteractionLogicType::Immediately);
    Pass(1, false);
    // 1.01 + 0.7 = 1.71: the hold times also apply without a button. The next firing would fall
    // after the end of the pass.
    EXPECT_THAT(Earlier.RungAt, ElementsAre(DoubleNear(1.71, 0.03)));
}

TEST_F(TargetSystems, ABetterOrEqualCandidateTakesOverAndRestartsTheHold) {
    Offer(Earlier.Kind, 1);
    Pass(0.6, true);
    // A later offer with the same score replaces the current target, while the weaker one after it
    // must not.
    const PackedEntity equal = Offer(Earlier.Kind, 1);
    Offer(Earlier.Kind, 0.5f);
    Pass(0.01, true);
    EXPECT_EQ(Earlier.Outcome, InteractionTargetCallback::New);
    Pass(0.6, true);
    EXPECT_EQ(TargetOf(Earlier), equal);
    // The button was down for 1.21 s in all, but for only 0.61 s since the change of target, which
    // is short of 0.7.
    EXPECT_TRUE(Earlier.RungAt.empty());
}

TEST_F(TargetSystems, TheEarlierKindWinsUnlessTheLaterHasFiredAndIsStillHeld) {
    // The score of 9 against 1 below shows that scores do not count between kinds.
    const PackedEntity second = Offer(Later.Kind, 9);
    Pass(0.03, true);
    EXPECT_EQ(Later.RungAt.size(), 3u) << "a kind with no settings fires in every frame";

    const PackedEntity first = Offer(Earlier.Kind, 1);
    Pass(0.01, true);
    // The later kind has fired and the button is still down, so the earlier one may not even take
    // a target.
    EXPECT_TRUE(TargetOf(Earlier).IsEmpty());
    EXPECT_EQ(TargetOf(Later), second);
    // A single step with the button up gives back the claim, and then the order of the systems
    // decides again.
    Pass(0.01, false);
    EXPECT_EQ(TargetOf(Earlier), first);
    EXPECT_TRUE(TargetOf(Later).IsEmpty());
}

TEST_F(TargetSystems, TheStrongestRequestLightsEveryGroupOfItsKind) {
    using Kind = InteractActionType;
    auto& shared = Node::Create("Leaves").AddComponent<Render::Outline>();
    auto& trunk = Node::Create("Trunk").AddComponent<Render::Outline>();
    const PackedEntity tree = Make<InteractOutlines>();
    // One outline belongs to both groups and the other to demolition alone, so the trunk tells
    // which request won.
    tree.Get<InteractOutlines>().Datas = {{{Kind::Mining}, {shared}}, {{Kind::Demolition}, {shared, trunk}}};
    InteractOutlineSystem system(World);

    Outlines.TrySetNewStatus(tree, Kind::PlaceableObject, false, true);
    Outlines.TrySetNewStatus(tree, Kind::Mining, true, false);
    Outlines.TrySetNewStatus(tree, Kind::Demolition, true, false);
    // The first request has its first flag off and loses although its second is on. The other two
    // are equal, and the one made earlier wins.
    system.Run();
    EXPECT_TRUE(shared.Enabled());
    EXPECT_FALSE(trunk.Enabled());
    EXPECT_EQ(shared.OutlineColor(), Interaction.InteractTriggersConfig().CanNotInteractOutlineColor);

    Outlines.TrySetNewStatus(tree, Kind::Mining, true, false);
    Outlines.TrySetNewStatus(tree, Kind::Demolition, true, true);
    // Now demolition has both flags on and beats mining, although it was asked for later. The
    // second flag also chooses the colour.
    system.Run();
    EXPECT_TRUE(trunk.Enabled());
    EXPECT_EQ(shared.OutlineColor(), Interaction.InteractTriggersConfig().CanInteractOutlineColor);

    // Requests last for one run. With none made since, the system turns the outlines off.
    system.Run();
    EXPECT_FALSE(shared.Enabled() || trunk.Enabled());
}

} // namespace Furrow

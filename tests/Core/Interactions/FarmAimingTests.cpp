/*
 * Puts the player at exact places on the farm, turns the view, and checks which entity each kind
 * of interaction then targets, along with outlines, buttons, hint and progress bar. Aim does the
 * moving and Target reads the result back from the character's InteractionUser. Both depend on
 * frames running in between, as the target is found by the game's own systems and not by the
 * tests.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/Interactions/Hud/Crosshair.h"
#include "Core/Interactions/InteractionUser.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Outline.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Sprite.h"
#include "Support/BuildingTest.h"

namespace Furrow {
namespace {

/// What the crosshair finds on the shipped farm, and what the HUD makes of it.
class FarmAiming : public BuildingTest {
protected:
    // The first wait lets the body arrive before the view is turned from there, and the second
    // lets the search and the HUD catch up with the new view.
    void Aim(Vec3 from, Vec3 at) {
        Playtest::PlayerBody(Game)->SetPosition(from);
        Game.Wait(0.1);
        Player.LookAt(at);
        Game.Wait(0.1);
    }

    PackedEntity Target(InteractActionType kind) {
        return InteractionUser::TargetOf(Resolve<CharacterProvider>().Entity(), kind);
    }

    static bool IsOutlined(PackedEntity entity) {
        // Looks at the first outline below the entity only. It expects at least one, since front()
        // of an empty list is undefined.
        return EcsFactory::NodeOf(entity)->GetComponentsInChildren<Render::Outline>().front()->Enabled();
    }
};

TEST_F(FarmAiming, ABedAndItsPlantAreOneTarget) {
    const PackedEntity bed = EntityOf("Bed1");
    // The plant itself, and then the bed's rim from so far that only the bed is within reach.
    for (const auto& [from, at] :
         {std::pair(Vec3(-1, 0, -1), Vec3(-1, 0.6f, 1)), std::pair(Vec3(-1, 0, -3.08f), Vec3(-1, 0.12f, 0.1f))}) {
        Aim(from, at);
        EXPECT_EQ(Target(InteractActionType::Mining), PlantOn("Bed1"));
        EXPECT_EQ(Target(InteractActionType::PlaceableObject), bed);
        EXPECT_TRUE(IsOutlined(PlantOn("Bed1")) && IsOutlined(bed));
        EXPECT_TRUE(Playtest::IsVisible("MoveObject"));
    }

    // This is 0.42 farther back than the second place above, with the same point aimed at, and it
    // is enough to lose the bed and the plant together.
    Aim({-1, 0, -3.5f}, {-1, 0.12f, 0.1f});
    EXPECT_TRUE(Target(InteractActionType::Mining).IsEmpty());
    EXPECT_FALSE(IsOutlined(PlantOn("Bed1")) || IsOutlined(bed));
    EXPECT_FALSE(Playtest::IsVisible("MoveObject"));
}

TEST_F(FarmAiming, TheSoilOfAWeedyBedOffersTheNearestWeed) {
    const Vec3 middle = Find("Bed6").Position() + Axis::Up * 0.2f;
    for (const PackedEntity weed : EntityOf("Bed6").Get<WeedsHolder>().WeedEntities) {
        // The product with (1, 0, 1) puts the player on the ground, half a unit back from the
        // middle of the bed. The view goes to a point 30 percent of the way from the middle to the
        // weed, so it meets soil that lies towards that weed.
        Aim(middle * Vec3(1, 0, 1) - Axis::Forward * 0.5f,
            Math::Lerp(middle, EcsFactory::NodeOf(weed)->Position(), 0.3f));
        EXPECT_EQ(Target(InteractActionType::Mining), weed);
    }
}

TEST_F(FarmAiming, NothingIsOfferedThroughSomethingSolidOrDuringAPlacementOrAPopup) {
    Aim({3.5f, 0, 6}, {3, 0.2f, 3.8f});
    // The bed is asserted as target before each obstacle, so that an empty target afterwards can
    // only come from the obstacle.
    ASSERT_EQ(Target(InteractActionType::PlantingGardenBed), EntityOf("Bed5"));

    // Buying the path starts its placement, which the script then ends with Cancel.
    Buy("path");
    EXPECT_TRUE(Target(InteractActionType::PlantingGardenBed).IsEmpty());
    Play("expect-hidden Interact\ntap Cancel\nwait 0.1\nexpect-visible Interact\nexpect-hidden Cancel");
    ASSERT_EQ(Target(InteractActionType::PlantingGardenBed), EntityOf("Bed5"));

    Resolve<SeedShopWindowService>().ShowWindow();
    Game.Frame();
    EXPECT_TRUE(Target(InteractActionType::PlantingGardenBed).IsEmpty());
    Play("close-popups\nwait 0.1");
    ASSERT_EQ(Target(InteractActionType::PlantingGardenBed), EntityOf("Bed5"));

    Node& crate = Node::Create("Crate");
    // In x and z this is exactly halfway between the player at (3.5, 6) and the aimed point at (3,
    // 3.8), so the crate blocks the view of the bed.
    crate.SetPosition({3.25f, 0.9f, 4.9f});
    crate.AddComponent<Physics::BoxCollider>().SetSize(Vec3(0.5f));
    Game.Frame();
    EXPECT_TRUE(Target(InteractActionType::PlantingGardenBed).IsEmpty());
}

TEST_F(FarmAiming, AHeldButtonKeepsToTheKindThatItFired) {
    Player.WalkTo("Bed4");
    // The key goes down and stays down while the player turns from the bed just planted to the
    // ripe plant on Bed1.
    Input::Current().Post(KeyEvent{Key::E, true});
    ASSERT_TRUE(Game.WaitUntil([&] { return PlantOn("Bed4").IsValid(); }, 2));
    Aim({-1, 0, -1}, {-1, 0.6f, 1});
    Game.Wait(2);
    // The press still belongs to planting. Without that rule, one long hold would plant here and
    // then harvest whatever comes into view.
    EXPECT_TRUE(Target(InteractActionType::Mining).IsEmpty());
    EXPECT_FALSE(Playtest::IsVisible("MoveObject"));

    Input::Current().Post(KeyEvent{Key::E, false});
    Game.Wait(0.1);
    EXPECT_EQ(Target(InteractActionType::Mining), PlantOn("Bed1"));
    EXPECT_TRUE(Playtest::IsVisible("MoveObject"));
}

TEST_F(FarmAiming, TheHintShowsTheToolForWhatIsAimedAt) {
    const Ui::Image& icon = *Find("Crosshair").GetComponent<Crosshair>()->HintIcon;
    const auto sprite = [&](const char* path) {
        // The sprites are compared by address, so this relies on Load giving the same object that
        // the HUD shows.
        const auto* loaded = Game.Content().Load<Ui::Sprite>(path);
        EXPECT_NE(loaded, nullptr) << path;
        return loaded;
    };
    Aim({-1, 0, -1}, {-1, 0.6f, 1});
    EXPECT_EQ(icon.GetSprite(), sprite("Sprites/Tools/low_plant_harvest"));
    const Vec3 weed = EcsFactory::NodeOf(EntityOf("Bed6").Get<WeedsHolder>().WeedEntities.front())->Position();
    Aim(weed - Axis::Forward * 1.5f, weed);
    EXPECT_EQ(icon.GetSprite(), sprite("Sprites/Tools/weed_killer"));
}

TEST_F(FarmAiming, TheCrosshairShowsALongHoldForAsLongAsItLasts) {
    auto& user = Resolve<CharacterProvider>().Entity().Get<InteractionUser>();
    // With a preparation of 1 s, the check after 0.5 s falls in the middle of the hold, while the
    // bar still has to show.
    user.ActionInfosByActionTypes[InteractActionType::Mining]->PrepareTime = 1;
    Aim({-1, 0, -1}, {-1, 0.6f, 1});
    const Node& bar = Find("Crosshair").GetComponent<Crosshair>()->InteractProgressBar->SceneNode();
    // The second round releases the key before the hold is complete, and the bar has to go away
    // again.
    for (const bool isHeld : {true, false}) {
        Input::Current().Post(KeyEvent{Key::E, isHeld});
        Game.Wait(0.5);
        EXPECT_EQ(bar.ActiveInHierarchy(), isHeld);
    }
}

} // namespace
} // namespace Furrow

/*
 * Takes tools and products into the farmer's hand and checks swings, swaps, damage, putting away
 * and the hint, partly through the services and partly through scripts that press the real
 * buttons. ToolService chooses and uses a tool, and CarryService knows what is in the hand. Much
 * depends on time, so the waits are set just before or after the moment at which something has to
 * change.
 */
#include <gmock/gmock.h>

#include "Core/Characters/CharacterProvider.h"
#include "Core/Damages/Health.h"
#include "Core/Demolitions/Demolition.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductsFactory.h"
#include "Core/Interactions/Carrying/CarryService.h"
#include "Core/Interactions/Hud/Crosshair.h"
#include "Core/Interactions/Tools/ToolAnimation.h"
#include "Core/Interactions/Tools/ToolService.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Engine/Ui/Canvas.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/EntityTest.h"

namespace Furrow {

namespace {

class Tools : public EntityTest {
protected:
    PackedEntity Farmer() { return Resolve<CharacterProvider>().Entity(); }
    PackedEntity InHand() { return Resolve<CarryService>().GetCharacterEntity(); }
    ToolService& Service() { return Resolve<ToolService>(); }
};

} // namespace

TEST_F(Tools, EverySwingStrikesOnceEndsAndIsPutAway) {
    // A copy, so that the loop does not depend on the holster's own list while tools change hands.
    const auto tools = Farmer().Get<ToolHolster>().Entities;
    // Value 0 is left out, and the number of names serves as the upper bound, which needs enum
    // values without gaps.
    for (int type = 1; type < static_cast<int>(EnumNames<MiningToolType>().size()); ++type) {
        EXPECT_TRUE(Service().TryFindMiningTool(Farmer(), MiningToolType{type}).IsValid()) << type;
    }
    for (const PackedEntity tool : tools) {
        SCOPED_TRACE(NodeOf(tool).Name());
        ASSERT_TRUE(Resolve<CarryService>().TrySetNewCarryable(Farmer(), tool));
        // The second begins while the first is still fading out.
        for (int swing = 0; swing < 2; ++swing) {
            // This component asks for the swing, so no button or target is needed.
            tool.GetOrCreate<WaitUseTool>();
            int strikes = 0;
            const auto hasEnded = [&] {
                // Adds one for each check that finds the flag set, so a strike that stayed set for
                // a second frame would also fail the test.
                strikes += tool.Get<Tool>().AnimationEventReceiver->WasUse;
                return !ToolUtils::AlreadyUsed(tool);
            };
            ASSERT_TRUE(Game.WaitUntil(hasEnded, 1.2));
            EXPECT_EQ(strikes, 1);
            // A tool that leaves the hand after its use gets no second swing.
            if (InHand() != tool) break;
        }
        // The node is switched off only after the tool has faded out, and that may come a while
        // after the last swing.
        EXPECT_TRUE(Game.WaitUntil([&] { return !NodeOf(tool).ActiveSelf(); }, 1.5));
    }
}

TEST_F(Tools, AnIdleToolIsSwappedButASwingingOneIsNot) {
    Service().EquipAndUseMiningTool(Farmer(), MiningToolType::Axe, {});
    Game.Wait(0.2);
    // After 0.2 s the axe is still in its swing, so both other tools have to be refused.
    EXPECT_FALSE(Service().CanEquipAndUseMiningTool(Farmer(), MiningToolType::Sickle));
    EXPECT_FALSE(Service().TryEquipAndUseDemolitionTool(Farmer(), {}));
    Play("expect-visible AxeTool\nexpect-hidden Drop");

    // From here on the axe is idle but may still be in the hand, which is when a swap is allowed.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Service().AlreadyUseMiningTool(Farmer()); }, 1));
    Service().EquipAndUseMiningTool(Farmer(), MiningToolType::Sickle, {});
    Game.Frame();
    Play("expect-visible SickleTool\nexpect-hidden AxeTool");
}

TEST_F(Tools, AnIdleToolIsPutAwayAfterItsOwnTimeOrElseTheCharacters) {
    // The view goes up to the sky, since a mining tool that is aimed at its work stays out.
    Play("look-at 0 30 0");
    const auto timeInHand = [&](PackedEntity tool) {
        EXPECT_TRUE(Resolve<CarryService>().TrySetNewCarryable(Farmer(), tool));
        const double start = Game.SecondsPlayed();
        // The limit of 5 s is far above both expected times, so a tool that is never put away
        // fails the comparison as well.
        EXPECT_TRUE(Game.WaitUntil([&] { return InHand() != tool; }, 5));
        return Game.SecondsPlayed() - start;
    };
    // The player puts a tool away after 1.2 s, the demolition tool after its own 0.6 s.
    EXPECT_NEAR(timeInHand(Service().TryFindMiningTool(Farmer(), MiningToolType::Axe)), 1.2, 0.05);
    EXPECT_NEAR(timeInHand(Service().TryFindDemolitionTool(Farmer())), 0.6, 0.05);
}

TEST_F(Tools, AMiningToolStaysOutWhileItIsAimedButNotIntoAPlacement) {
    Player.WalkTo("Bed1");
    Service().EquipAndUseMiningTool(Farmer(), MiningToolType::Axe, {});
    // Four seconds are well over the 1.2 s after which an idle tool goes. It stays because the
    // plant is aimed at, until the move of the bed begins.
    Play("wait 4\nexpect-visible AxeTool\ntap MoveObject\nwait 0.1\nexpect-hidden AxeTool");
}

TEST_F(Tools, OnlyTheRightToolDoesDamageAlsoUnaimed) {
    const PackedEntity carrots = PlantOn("Bed1");
    // The wrong tool goes first. The check at the top of the second round proves that it did no
    // damage, which works only as long as the carrots do not need the axe.
    for (const MiningToolType type : {MiningToolType::Axe, carrots.Get<MiningObject>().ToolType}) {
        EXPECT_EQ(carrots.Get<Health>().GetCurrentHealthPercent(), 1);
        Service().EquipAndUseMiningTool(Farmer(), type, carrots);
        Game.Wait(1);
    }
    // The strike may finish off the plant, and then there is no health left to read.
    EXPECT_TRUE(!carrots.IsValid() || carrots.Get<Health>().GetCurrentHealthPercent() < 1);

    // Just sown, so even the right tool must leave the plant at full health.
    const PackedEntity seedlings = Sow("Bed4", "carrot_seed");
    Service().EquipAndUseMiningTool(Farmer(), seedlings.Get<MiningObject>().ToolType, seedlings);
    Game.Wait(1);
    EXPECT_TRUE(seedlings.IsValid() && seedlings.Get<Health>().GetCurrentHealthPercent() == 1);
}

TEST_F(Tools, PlantingShowsTheSeedSpendsOneAndSaysWhenTheyRunOut) {
    // The farmer starts with two seeds and plants one on each bed. The restart at the end makes
    // the checks below read what has been kept, not what was merely on the screen.
    Play(R"(walk-to Bed4
            within 1 expect-text "Plant Carrot"
            expect-visible CarrierPanel
            expect-visible PickItem
            hold Interact 2
            expect-item carrot_seed = 1
            expect-hidden CarrierPanel
            walk-to Bed5
            tap Interact
            within 1 expect-item carrot_seed = 0
            expect-text "Out of Carrot!"
            within 0.6 expect-hidden SeedingTool
            restart 0)");
    for (const char* bed : {"Bed4", "Bed5"}) EXPECT_TRUE(PlantOn(bed).IsValid()) << bed;
    // Both beds got the same plant, so the total is twice the experience for one planting.
    EXPECT_EQ(Count("exp"), 2 * PlantOn("Bed4").Get<Plant>().Config->PlantingExp);
}

TEST_F(Tools, ClearingTakesALongHold) {
    const PackedEntity bush = EntityOf("Bush1");
    // Without this component the bush can no longer be harvested, and the button is left for
    // clearing.
    bush.Del<MiningObject>();
    bush.GetOrCreate<Demolishable>();
    // A hold of 0.4 s is too short and must leave the bush standing even after a further second,
    // while 0.8 s is enough.
    Play(R"(walk-to Bush1
            within 1 expect-text "Clear Blueberries"
            hold Interact 0.4
            wait 1
            expect-visible Bush1
            hold Interact 0.8
            expect-visible DemolitionTool
            wait 1)");
    EXPECT_FALSE(bush.IsValid());
}

TEST_F(Tools, TheHintFadesInAndOutAndAPressShowsItAtOnce) {
    Player.WalkTo("Bed6");
    auto& crosshair = *Find("Crosshair").GetComponent<Crosshair>();
    Game.Wait(0.5);
    EXPECT_EQ(crosshair.HintCanvasGroup->Alpha(), 1);

    // A delay of 5 s keeps the hint from coming back by itself during the test, and a fade of 1 s
    // is slow enough to catch halfway.
    crosshair.HintAppearanceDelay = 5;
    crosshair.HintDisappearanceTime = 1;
    Player.Drag("LookPad", {0, 400}, 0.05);
    Game.Wait(0.5);
    // Half of the fade has passed, so the alpha is near 0.5. The tolerance makes up for the time
    // of the drag.
    EXPECT_NEAR(crosshair.HintCanvasGroup->Alpha(), 0.5, 0.15);
    Game.Wait(0.7);
    Player.LookAt("Bed6");
    // Half a second of aiming is far below the delay, so only the press can have brought up the
    // text.
    Play("wait 0.5\nexpect-no-text \"Pull weed\"\ntap Interact\nexpect-text \"Pull weed\"");
}

TEST_F(Tools, AProductInHandIsDroppedByItsButton) {
    const auto& carrot = dynamic_cast<const ProductConfig&>(*Resolve<AssetProvider>().TryGetItemConfig("carrot"));
    // The product in the hand needs a matching carrot in the inventory, or it would be put away at
    // once, as the end of this test shows.
    Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest(ItemData{&carrot, 1});
    const PackedEntity product = Resolve<ProductsFactory>().Create(carrot, *Farmer().Get<Carrier>().ProductDummy);
    Resolve<CarryService>().TrySetNewCarryable(Farmer(), product);
    Play("wait 0.1\ntap Drop\nwait 0.1\nexpect-hidden Drop");
    EXPECT_FALSE(product.IsValid());

    // One that the player no longer has is put away.
    const PackedEntity another = Resolve<ProductsFactory>().Create(carrot, *Farmer().Get<Carrier>().ProductDummy);
    Resolve<CarryService>().TrySetNewCarryable(Farmer(), another);
    Resolve<CharacterGameInventoryService>().WithdrawTemporaryInventoryRequest(ItemData{&carrot, 1});
    Game.Wait(0.1);
    EXPECT_FALSE(another.IsValid());
}

} // namespace Furrow

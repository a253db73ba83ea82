/*
 * Checks which items the inventory bag offers in each place, which one it marks, and when it opens
 * and closes. Cells turns the visible cells into one string, so a single comparison covers their
 * order, their number and the mark. At a bed or a stand the bag shows what suits that target and a
 * pick goes there. From the HUD it shows whole categories with nothing marked.
 */
#include "Common/UI/UIMainService.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"
#include "Core/Inventories/Bag/InventoryBagCells.h"
#include "Core/Inventories/Bag/InventoryBagOpener.h"
#include "Core/Inventories/Bag/InventoryBagWindow.h"
#include "Core/Inventories/Bag/InventoryBagWindowService.h"
#include "Core/Inventories/Bag/UseInventoryBagItemService.h"
#include "Support/EconomyTest.h"

namespace Furrow {

namespace {

class BagTest : public EconomyTest {
protected:
    using EconomyTest::EconomyTest;

    bool IsOpen() { return Resolve<UIMainService>().IsOpen<InventoryBagWindow>(); }

    /// The ids of the cells that show, with a star on the marked one.
    std::string Cells() {
        // The wait lets the bag open or refill before its cells are read.
        Game.Wait(0.1);
        std::string cells;
        for (const auto* cell : Find("InventoryBagWindow").GetComponentsInChildren<InventoryBagItemCell>()) {
            cells += cell->Name() + (cell->SceneNode().Find("Face/Selected")->ActiveSelf() ? "* " : " ");
        }
        return cells;
    }
};

TEST_F(BagTest, AtABedItOffersTheSeedsThatSuitAndPlantsThePick) {
    for (const char* id : {"tomato_seed", "wheat_seed", "carrot"}) Give(id, 1);
    // Less than one whole seed must not give a cell.
    Give("cabbage_seed", 0.9);
    Play("walk-to Bed4\ntap PickItem");
    // The carrot is no seed and the wheat does not suit this bed, so two cells are left, with the
    // tomato marked until another is tapped.
    EXPECT_EQ(Cells(), "carrot_seed tomato_seed* ");
    Player.Tap("carrot_seed");
    EXPECT_EQ(Cells(), "carrot_seed* tomato_seed ");
    // The farmer had two carrot seeds, so one left means that the tapped seed was planted and not
    // the one marked at first.
    Play(R"(
        hold Interact 0.6
        within 3 expect-item carrot_seed = 1
        wait 1
        expect-hidden PickItem
    )");
    EXPECT_FALSE(IsOpen());
}

TEST_F(BagTest, AtAStandItPicksWhatIsStocked) {
    Player.WalkTo("Stand1");
    EXPECT_FALSE(Playtest::IsVisible("PickItem"));
    EXPECT_TRUE(Playtest::SeesText("No products"));
    for (const char* id : {"tulip", "carrot", "pumpkin"}) Give(id, 2);
    Play("wait 0.2\ntap PickItem");
    // The pumpkin is in the bag as well, but this stand does not take it.
    EXPECT_EQ(Cells(), "carrot tulip* ");
    // One hold sells both carrots and leaves the tulips alone.
    Play(R"(
        tap carrot
        within 1 expect-text "Sell Carrot"
        hold Interact 0.6
        expect-item carrot = 0
        expect-item tulip = 2
    )");
}

TEST_F(BagTest, AnOpenBagTurnsToTheNewTarget) {
    for (const char* id : {"wheat_seed", "carrot"}) Give(id, 1);
    Play("walk-to Bed4\ntap PickItem");
    // The bag is already open for Bed4 and is not closed in between, so each call has to change
    // both the target and the tab.
    for (const char* target : {"Stand1", "Bed5"}) {
        const auto& opener = EntityOf(target).Get<InventoryBagOpener>();
        Resolve<InventoryBagWindowService>().ShowWindow(opener.Context, opener.TabType);
        EXPECT_EQ(Cells(), opener.TabType == InventoryBagTabType::Seeds ? "carrot_seed* " : "carrot* ");
    }
}

/// Bed5 is a flower bed.
class FlowerBedBagTest : public BagTest {
protected:
    FlowerBedBagTest()
        : BagTest(SharedContentWith("Prefabs/Farm/Plot", R"("Id": "149b5d23-1fdb-4984-821d-ad7130cca6cf"})",
                                    R"("Id": "149b5d23-1fdb-4984-821d-ad7130cca6cf"},
                                       "GardenBedComponent": {"Type": "FlowerBed"})")) {}

    const PlantConfig* Seed(const std::string& id) {
        // The cast gives null for an item that is not a plant.
        return dynamic_cast<const PlantConfig*>(Resolve<AssetProvider>().TryGetItemConfig(id));
    }
};

TEST_F(FlowerBedBagTest, ABedOfAnotherTypeShowsItsOwnSeedsAndTakesNoOther) {
    for (const char* id : {"tulip_seed", "sunflower_seed"}) Give(id, 1);
    Play("walk-to Bed4\ntap PickItem");
    // Bed4 is still an ordinary bed, so the flower seeds do not show there.
    EXPECT_EQ(Cells(), "carrot_seed* ");
    const auto& flowers = EntityOf("Bed5").Get<InventoryBagOpener>();
    Resolve<InventoryBagWindowService>().ShowWindow(flowers.Context, flowers.TabType);
    EXPECT_EQ(Cells(), "tulip_seed sunflower_seed* ");

    auto& bag = Resolve<UseInventoryBagItemService>();
    // The type of the bed is checked again on use, so a seed that the window would not show is
    // refused here too.
    EXPECT_FALSE(bag.TryUse(Seed("carrot_seed"), flowers.Context));
    EXPECT_TRUE(bag.TryUse(Seed("tulip_seed"), flowers.Context));
    // The pick is kept for each type of bed, so choosing a tulip leaves the carrot chosen for
    // ordinary beds.
    EXPECT_EQ(Resolve<PlantingGardenBedService>().GetPlantConfig(GardenBedType::FlowerBed), Seed("tulip_seed"));
    EXPECT_EQ(Resolve<PlantingGardenBedService>().GetPlantConfig(GardenBedType::GardenBed), Seed("carrot_seed"));
}

TEST_F(BagTest, FromTheHudItStaysOpenUntilItIsClosedOrAPopupComesAlsoWhilePlacing) {
    // Takes away the two seeds that the player starts with, so that the bag opens empty.
    Give("carrot_seed", -2);
    Player.Tap("Bag");
    Game.Wait(1);
    EXPECT_EQ(Cells(), "");
    for (const char* id : {"carrot", "pumpkin", "tulip_seed"}) Give(id, 1);
    Player.Tap("Products");
    // The items came in while the bag was open. The pumpkin shows here although the stand left it
    // out, and no cell has a star.
    EXPECT_EQ(Cells(), "pumpkin carrot ");
    Player.Tap("Seeds");
    EXPECT_EQ(Cells(), "tulip_seed ");

    Resolve<SeedShopWindowService>().ShowWindow();
    Game.Frame();
    EXPECT_FALSE(IsOpen());

    // Neither a move that starts nor one that runs closes it: only its own button does.
    Play("close-popups\ntap Bag\nwalk-to Bed4\ntap MoveObject\nwait 1");
    EXPECT_TRUE(IsOpen());
    Play("tap Close\nwait 0.2");
    EXPECT_FALSE(IsOpen());
    // The placement is still running, as Confirm shows, and the bag can be opened over it. Closing
    // the bag must not end the placement either.
    Play("tap Bag\nwait 2\nexpect-visible Confirm");
    EXPECT_TRUE(IsOpen());
    Play("tap Close\nwait 0.2\nexpect-visible Confirm");
    EXPECT_FALSE(IsOpen());
}

} // namespace

} // namespace Furrow

/*
 * Plays the placing of buildings through a running game: a test starts the mode with Buy, Move or
 * the service itself, aims, confirms or cancels, and compares the mode, the grid cells, the coins
 * and the scene with what it expects. Aiming and reading Mode() need a running placement, so the
 * starting call comes first. Garden cells are two units wide, with world (3, -5) at the centre of
 * cell (6, 1), and many spots below follow from that. Restarts in mid-test show whether the save
 * agrees with the live world. Two tests near the end check joint rotation and bounds corners
 * without a game.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementView.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/Grids/GridDirections.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHud.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHudService.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Services/ServiceJournal.h"
#include "Support/BuildingTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlacementTest : public BuildingTest {
protected:
    using BuildingTest::BuildingTest;

    // Starts the mode for an object that already stands in the world, so no price is involved. The
    // wait lets some frames pass before the test aims or taps.
    void Move(std::string_view name) {
        Resolve<ObjectPlacementModeService>().StartPlaceObjectMode(EntityOf(name));
        Game.Wait(0.1);
    }

    // The wait matters as much as the tap: the click is handled in a later frame, and after a
    // purchase the next copy has to start before Mode() is read again.
    void Confirm() { Play("tap Confirm\nwait 0.1"); }
    void Cancel() { Play("tap Cancel\nwait 0.1"); }

    // Gives the id that the garden grid has recorded for a cell, or null when the cell is empty. A
    // world position maps to the cell ((x + 9) / 2, (z + 7) / 2), so (-3, -5) is cell (3, 1).
    static const std::string* ObjectOn(Vec2Int cell) {
        return EntityOf("GardenGrid").Get<Grid>().State->ObjectOn(cell);
    }
    static std::size_t LitCells() { return Playtest::FindActive("CellHighlight").size(); }

    /// Everything that a hologram might leave behind.
    auto Census() {
        // Inactive nodes are counted too, so a hologram that was merely hidden would still show up
        // as a difference.
        const auto nodes = Runtime::Current().FindComponents<Physics::Collider>(Inactive::Include);
        return std::tuple(Resolve<Ecs::World>().EntityCount(), nodes.size(),
                          Resolve<MapInfoProvider>().MapState().EntityStates.States().size(),
                          Resolve<EntityRegistryService>().EntitiesByIds().size(), Count("coin"));
    }

    /// The view that a path shows, and the side of the world that its first connection points at.
    static std::string Joint(PackedEntity path) {
        const Node& model = *path.Get<AdaptedPlacementView>().Data.RotationDummy;
        std::string shown;
        // The names of all active views are strung together, so two views shown at once give a
        // text that matches no expectation.
        for (const auto& view : model.Children()) shown += view->ActiveSelf() ? view->Name() : "";
        // The models are built with their first arm along local +x, so the world direction of
        // Right tells where that arm points after the turn.
        const Vec3 way = model.Right();
        // These two look alike from each of the four sides, so their turn carries no meaning and
        // is left out.
        if (shown == "Single" || shown == "Cross") return shown;
        return shown + (way.x > 0.9f ? " east" : way.x < -0.9f ? " west" : way.z > 0.9f ? " north" : " south");
    }
};

TEST_F(PlacementTest, EveryItemCanBeCancelledWithoutATraceAndBuiltAndFoundAfterARestart) {
    Give("coin", 100000);
    Give("gem", 1000);
    std::vector<std::string> ids;
    for (const auto& item : Resolve<BuildingShopWindowService>().ItemInfos()) ids.push_back(item.Config->Id());
    // Guards the loop below, which would pass without testing a thing if the shop offered no
    // items.
    ASSERT_GE(ids.size(), 16u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const bool isStand = id.ends_with("_stand");
        // Items whose id ends in _stand are tried in the market, the rest in the garden. The body
        // moves first so that the spot is within reach.
        Playtest::PlayerBody(Game)->SetPosition({-3, 0, isStand ? 8.5f : -1});
        const Vec2 spot = isStand ? Vec2(-4.6f, 13) : Vec2(-2.6f, -4.6f);
        // Taken before Buy, because the hologram exists from that call on.
        const auto before = Census();
        Buy(id);
        AimAt(spot.x, spot.y);
        Cancel();
        EXPECT_EQ(Census(), before);

        const PackedEntity built = Build(id, spot.x, spot.y);
        ASSERT_TRUE(built.IsValid());
        // The id is kept rather than the entity, since the restart builds the world anew and the
        // id is what finds the object again.
        const std::string guid = built.Get<GuidHolder>().Id;
        const Vec3 position = EcsFactory::NodeOf(built)->Position();
        Game.Restart();
        const PackedEntity loaded = Resolve<EntityRegistryService>().Find(guid);
        ASSERT_TRUE(loaded.Has<GridReference>());
        EXPECT_LT(glm::distance(EcsFactory::NodeOf(loaded)->Position(), position), 0.001);

        // Once it is gone, its place is free for the next item and it is on sale again.
        EXPECT_EQ(ShopItem(id).BoughtCount(), 1);
        // Destroy is a mark that gets handled in a later frame, hence the wait before the bought
        // count is read. Without the removal the next item would find its cell taken.
        loaded.GetOrCreate<Destroy>();
        Game.Wait(0.1);
        EXPECT_EQ(ShopItem(id).BoughtCount(), 0);
    }
}

TEST_F(PlacementTest, TheHologramFollowsTheAimAndFitsOnlyFreeCellsOfItsOwnGrids) {
    Buy("garden_bed");
    // The aim is off centre on purpose: x 3.4 and z -4.7 must snap to the cell centre (3, -5).
    AimAt(3.4f, -4.7f);
    EXPECT_TRUE(Mode().CanPlace);
    EXPECT_EQ(EcsFactory::NodeOf(Mode().HologramEntity)->Position(), Vec3(3, 0, -5));
    // Two rings, less the cell that lies off the grid.
    EXPECT_EQ(LitCells(), 12u);
    // The ray starts at height 3 and ends at 0.1, just short of the ground, so a hit would mean
    // that the hologram has a collider outside the Placement layer.
    EXPECT_FALSE(Physics::Raycast({3, 3, -5}, -Axis::Up, 2.9f, ~MaskOf(Layers::Current().Index("Placement"))));

    // The first spot is cell (4, 4), where Bed1 stands, and the last is cell (5, -1), one row
    // below the grid.
    for (const Vec2& blocked : {Vec2(-1, 1), Vec2(-7, -5), Vec2(1, -9)}) {
        AimAt(blocked.x, blocked.y);
        EXPECT_FALSE(Mode().CanPlace);
    }
    // Counts for the last spot, cell (5, -1): the cells within two steps of it that exist are (4,
    // 0), (5, 0), (6, 0) and (5, 1).
    EXPECT_EQ(LitCells(), 4u);

    // Up at the sky, or at ground too far away, it stands at arm's length.
    for (const Vec3& far : {Vec3(0, 30, 50), Vec3(0, 0, 40)}) {
        Player.LookAt(far);
        EXPECT_LT(glm::distance(Mode().HitPoint, Vec3(0, 0, 6)), 0.2);
    }
    // Off the grid, its nearest cells still light up.
    Playtest::PlayerBody(Game)->SetPosition({9, 0, -1});
    AimAt(15.5f, -1);
    EXPECT_FALSE(Mode().CanPlace);
    // With no cell to snap to, the hologram stands at the raw hit point.
    EXPECT_EQ(EcsFactory::NodeOf(Mode().HologramEntity)->Position(), Mode().HitPoint);
    for (const Node* lit : Playtest::FindActive("CellHighlight")) EXPECT_GT(lit->Position().x, 6);
    EXPECT_EQ(LitCells(), 4u);
    Playtest::PlayerBody(Game)->SetPosition({-3, 0, 9});
    AimAt(-3, 13);
    // A bed keeps to the garden grid even when the aim is in the market, so the spot is refused
    // instead of being matched to the market's cells.
    EXPECT_EQ(Mode().GridEntity, EntityOf("GardenGrid"));
    EXPECT_FALSE(Mode().CanPlace);
    Cancel();
    EXPECT_EQ(LitCells(), 0u);
}

TEST_F(PlacementTest, TurningSwapsAFootprintAndOnlyFlipsAFence) {
    Buy("bench");
    AimAt(3.4f, -4.6f);
    // The bench covers two cells by one. Cells 6 and 7 have their centres at x 3 and 5, so the
    // middle of the pair is 4, the nearest such middle to the aim at 3.4.
    EXPECT_THAT(Mode().Cells(), ElementsAre(Vec2Int(6, 1), Vec2Int(7, 1)));
    Play("tap RotateRight\nwait 0.1");
    // The aim has not moved, but the long side now runs along z. Rows 1 and 2 have their middle at
    // z -4, which is nearer to -4.6 than the -6 of rows 0 and 1.
    EXPECT_THAT(Mode().Cells(), ElementsAre(Vec2Int(6, 1), Vec2Int(6, 2)));
    EXPECT_GT((Mode().SnappedObjectRotation * Axis::Forward).x, 0.99);
    Cancel();

    Buy("fence");
    AimAt(3.8f, -5);
    Play("tap RotateLeft\nwait 0.1");
    // A fence snaps to the border between two cells, here x = 4 between the centres 3 and 5. The
    // border fixes its line, so a turn can choose only which side it faces.
    EXPECT_EQ(Mode().SnappedObjectPosition, Vec3(4, 0, -5));
    EXPECT_LT((Mode().SnappedObjectRotation * Axis::Forward).x, -0.99);
}

TEST_F(PlacementTest, CopiesGoOnUntilTheMoneyOrTheTierRunsOut) {
    // Tops the coins up or down to exactly 30, the price of the first bed.
    Give("coin", 30 - Count("coin"));
    Buy("garden_bed");
    AimAt(3, -5);
    // One coin short: the confirm is refused, yet the mode stays open so that the player can go on
    // once the money is there.
    Give("coin", -1);
    Confirm();
    EXPECT_TRUE(IsPlacing());
    EXPECT_EQ(ObjectOn({6, 1}), nullptr);
    Give("coin", 1);
    Confirm();
    // The bed took the last coins, so no further copy is started.
    EXPECT_FALSE(IsPlacing());
    EXPECT_EQ(Count("coin"), 0);

    Give("coin", 1000);
    Give("level", 1);
    Player.ClosePopups();
    // Read after the level has been given, so that the sum below covers the three purchases alone.
    const double coins = Count("coin");
    Buy("garden_bed");
    for (const float x : {1.0f, -1.0f, -3.0f}) {
        AimAt(x, -5);
        Confirm();
    }
    EXPECT_FALSE(IsPlacing());
    // The prices rise with the number owned: 30, then 50 twice. Plenty of coins are left after
    // these 130, so it is the tier's limit that ended the mode.
    EXPECT_EQ(Count("coin"), coins - 30 - 50 - 50);
}

TEST_F(PlacementTest, ConfirmAndCancelInOneFrameBuildOneCopyAndStop) {
    Buy("path");
    AimAt(3, -5);
    PlaceObjectHud& hud = *Resolve<PlaceObjectHudService>().TryGetHud();
    // The flags are set directly because two taps would not be certain to reach the same frame.
    // The confirm has to be handled before the cancel: the copy is built, and no next one follows.
    hud.FinishPlacingButtonClicked = hud.CancelPlacingButtonClicked = true;
    Game.Frame();
    EXPECT_NE(ObjectOn({6, 1}), nullptr);
    EXPECT_FALSE(IsPlacing());

    // A click between two placements is not kept for the next.
    hud.CancelPlacingButtonClicked = true;
    Game.Frame();
    Buy("path");
    EXPECT_TRUE(IsPlacing());
}

TEST_F(PlacementTest, TheNextCopyStartsInRedOnTheOneJustPlacedAndIsRefusedThereUntilTheAimMovesOn) {
    const auto& config = *Resolve<AssetProvider>().Settings().ObjectPlacementsConfig;
    // Looks the hologram up on each call, because after a confirm the mode holds the next copy's
    // hologram.
    const auto tint = [&] {
        const Node& hologram = *EcsFactory::NodeOf(Mode().HologramEntity);
        const auto* renderer = hologram.GetComponentsInChildren<Render::MeshRenderer>().front();
        return renderer->GetPropertyBlock().GetColor(Render::PropertyId::BaseColor);
    };
    Give("coin", 1000);
    // A fence takes a border and a path takes a cell, so both ways of occupying the grid are
    // covered.
    for (const char* id : {"fence", "path"}) {
        SCOPED_TRACE(id);
        Buy(id);
        AimAt(3.3f, -5.2f);
        const Vec3 taken = Mode().SnappedObjectPosition;
        Confirm();
        ASSERT_TRUE(IsPlacing());
        // The aim has not moved since the confirm, so the new copy starts on the very place that
        // was just taken.
        EXPECT_EQ(Mode().SnappedObjectPosition, taken);
        EXPECT_FALSE(Mode().CanPlace);
        EXPECT_EQ(tint(), config.NotCanPlacePlaceableObjectColor);
        Play("expect-visible Confirm/Face/Blocked");

        const double coins = Count("coin");
        Confirm();
        // A refused confirm must neither charge, nor count as bought, nor end the mode.
        EXPECT_TRUE(IsPlacing());
        EXPECT_EQ(Count("coin"), coins);
        EXPECT_EQ(ShopItem(id).BoughtCount(), 1);

        // Two units further on is the next row, which is free.
        AimAt(3.3f, -7.2f);
        EXPECT_TRUE(Mode().CanPlace);
        EXPECT_EQ(tint(), config.CanPlacePlaceableObjectColor);
        Cancel();
    }
}

TEST_F(PlacementTest, AMovedBedTakesItsPlantAlongAndFreesItsCell) {
    Move("Bed1");
    AimAt(-3, -5);
    Confirm();
    // The first pass checks the world right after the move, the second what the save brings back.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Find("Bed1").Position(), Vec3(-3, 0, -5));
        EXPECT_LT(glm::distance(EcsFactory::NodeOf(PlantOn("Bed1"))->Position(), Vec3(-3, 0, -5)), 0.5);
        // Cell (4, 4) is the bed's old place at (-1, 1), and (3, 1) is its new one at (-3, -5).
        EXPECT_EQ(ObjectOn({4, 4}), nullptr);
        EXPECT_EQ(*ObjectOn({3, 1}), EntityOf("Bed1").Get<GuidHolder>().Id);
        Play("walk-to Bed1\nwithin 1 expect-text \"Harvest Carrot\"");
        Game.Restart();
    }
}

TEST_F(PlacementTest, AMoveShowsWhetherItFitsAndLeavesNoTintBehind) {
    const auto& config = *Resolve<AssetProvider>().Settings().ObjectPlacementsConfig;
    // Reads the bed's own view, since the bed itself is tinted during the move. The result is
    // empty when no colour override is set.
    const auto tint = [] {
        return Find("Bed6/View")
            .GetComponent<Render::MeshRenderer>()
            ->GetPropertyBlock()
            .GetColor(Render::PropertyId::BaseColor);
    };
    // Cancel goes first, so that the bed is back at its old place when the confirming pass begins.
    for (const bool confirms : {false, true}) {
        Move("Bed6");
        // This is Bed1's cell, so the bed in hand cannot go there.
        AimAt(-1, 1);
        EXPECT_EQ(tint(), config.NotCanPlacePlaceableObjectColor);
        Play("expect-visible Confirm/Face/Blocked\nexpect-visible GardenZone/Marks");
        AimAt(-3, -5);
        EXPECT_EQ(tint(), config.CanPlacePlaceableObjectColor);
        Play("expect-hidden Confirm/Face/Blocked");
        confirms ? Confirm() : Cancel();
        // The override has to be gone altogether; a leftover white would fail here as well.
        EXPECT_FALSE(tint());
        Play("expect-hidden GardenZone/Marks");
    }
    Game.Restart();
    // Stops the test if there are no weeds, as the loop below would then prove nothing.
    ASSERT_EQ(WeedsOn("Bed6"), 3);
    for (const PackedEntity weed : EntityOf("Bed6").Get<WeedsHolder>().WeedEntities) {
        EXPECT_LT(glm::distance(EcsFactory::NodeOf(weed)->Position(), Vec3(-3, 0, -5)), 1);
    }
}

TEST_F(PlacementTest, AMovedObjectKeepsItsNewTurnAndPlaceOnAnotherGridAfterARestart) {
    Give("coin", 1000);
    const std::string bench = Build("bench", 3.4f, -4.6f).Get<GuidHolder>().Id;
    Playtest::PlayerBody(Game)->SetPosition({-3, 0, 8.5f});
    Move("bench");
    Player.Tap("RotateRight");
    AimAt(-5, 12.4f);
    Confirm();
    Move("Fence1");
    AimAt(-3, 10.1f);
    Confirm();
    // The move changes the grid that the fence refers to, not just its position.
    EXPECT_EQ(EntityOf("Fence1").Get<GridReference>().Entity, EntityOf("MarketGrid"));
    Game.Restart();

    EXPECT_LT(glm::distance(Find("bench").Position(), Vec3(-5, 0, 12)), 0.001);
    EXPECT_GT(Find("bench").Forward().x, 0.99);
    EXPECT_GT(Find("Fence1").Forward().z, 0.99);
    // Both references are taken after the restart, which replaces the grids along with the rest of
    // the world.
    const Grid& garden = EntityOf("GardenGrid").Get<Grid>();
    const Grid& market = EntityOf("MarketGrid").Get<Grid>();
    // Market cells (1, 0) and (1, 1) have their centres at z 11 and 13, so the turned bench stands
    // at z 12 between them.
    EXPECT_THAT(market.State->ObjectIdToCellsMap.at(bench), ElementsAre(Vec2Int(1, 0), Vec2Int(1, 1)));
    EXPECT_TRUE(garden.CanPlaceAt({6, 1}, {2, 1}));
    EXPECT_TRUE(garden.IsEdgeAvailable({8, 4}, EdgeType::Vertical));
    // A horizontal edge is the upper border of its cell. The fence at z 10 lies below row 0, so it
    // is recorded on row -1, outside the cells themselves.
    EXPECT_FALSE(market.IsEdgeAvailable({2, -1}, EdgeType::Horizontal));

    // Their own places count as free, which they do only if the objects have recorded them.
    Move("Fence1");
    AimAt(-3, 10.1f);
    EXPECT_TRUE(Mode().CanPlace);
    Cancel();
    Move("bench");
    AimAt(-5, 12.4f);
    EXPECT_TRUE(Mode().CanPlace);
    Cancel();
    // The place counts as free only for the bench while it is being moved; after the cancel it is
    // taken again.
    EXPECT_FALSE(market.IsCellAvailable({1, 0}));
}

TEST_F(PlacementTest, AnObjectThatIsDestroyedOnItsWayTakesNoPlace) {
    Move("Path1");
    AimAt(3, -5);
    // The object disappears while the mode still holds it. The confirm that follows must write
    // neither the target cell (6, 1) nor the old cell (5, 3).
    EntityOf("Path1").GetOrCreate<Destroy>();
    Game.Wait(0.1);
    Confirm();
    EXPECT_FALSE(IsPlacing());
    EXPECT_EQ(ObjectOn({6, 1}), nullptr);
    EXPECT_EQ(ObjectOn({5, 3}), nullptr);
}

TEST_F(PlacementTest, AnObjectWithNoPriceIsFreeAndIsNotCountedAsBought) {
    auto& placement = Resolve<ObjectPlacementModeService>();
    const double coins = Count("coin");
    // The missing price is what makes it free. The cast to a reference throws if the config is not
    // placeable, so a wrong id fails at once.
    placement.StartPlaceObjectMode(dynamic_cast<const IPlaceableObjectConfig&>(*ShopItem("lamp").Config), std::nullopt);
    AimAt(3, -5);
    Confirm();
    EXPECT_NE(ObjectOn({6, 1}), nullptr);
    // With nothing to pay, money cannot end the series, and the next copy starts.
    EXPECT_TRUE(IsPlacing());
    EXPECT_EQ(Count("coin"), coins);
    EXPECT_EQ(ShopItem("lamp").BoughtCount(), 0);
}

TEST_F(PlacementTest, CancellingOrQuittingLeavesEverythingWhereItStood) {
    const auto before = Census();
    for (const bool quits : {false, true}) {
        for (const char* name : {"Bed1", "Fence1", "Stand1"}) {
            const Mat4 pose = Find(name).WorldMatrix();
            Move(name);
            AimAt(-3, -5);
            Player.Tap("RotateLeft");
            // A restart in mid-move stands for quitting: the save must still hold the old pose,
            // although the object has been aimed elsewhere and turned.
            quits ? Game.Restart() : Cancel();
            // Column 3 of the matrix is the position and column 2 the forward axis, so the sum
            // catches a shift as well as a turn.
            EXPECT_LT(glm::distance(Find(name).WorldMatrix()[3], pose[3]) +
                          glm::distance(Find(name).WorldMatrix()[2], pose[2]),
                      0.001);
        }
    }
    Buy("path");
    AimAt(-1, 1);
    EXPECT_FALSE(Mode().CanPlace);
    AimAt(-3, -5);
    Game.Restart();
    EXPECT_EQ(Census(), before);
}

TEST_F(PlacementTest, WhatIsBuiltOnThePlayersSpotMovesThePlayerOutOfIt) {
    Give("coin", 100000);
    Give("gem", 1000);
    for (const std::string id : {"well", "hedge", "bench", "apple_tree", "large_stand", "fence"}) {
        SCOPED_TRACE(id);
        Node& player = *Playtest::PlayerBody(Game);
        // The large stand goes to the market, the others to the garden.
        const float z = id == "large_stand" ? 13 : -5;
        player.SetPosition({-3, 0, z - 3});
        Buy(id);
        // The fence needs a border, not a cell: z -4.2 is close to the one at -4, while the other
        // items snap to the centre at -5.
        AimAt(-3, z + (id == "fence" ? 0.8f : 0.2f));
        // Read before finishing, since the mode may go on to a next copy with another id.
        const std::string guid = Mode().GuidId;
        player.SetPosition(Mode().SnappedObjectPosition);
        // Both calls are made without a frame between them, so the player is still on the spot
        // when the object appears, and no further copy remains in hand.
        Resolve<ObjectPlacementModeService>().FinishPlaceObjectMode();
        Resolve<ObjectPlacementModeService>().CancelPlaceObjectMode();
        Game.Wait(1.5);

        std::vector<Physics::Collider*> inside;
        // Two spheres, at 0.8 and 1.4 above the feet, probe the body's height for anything solid
        // on layer 0.
        for (const float height : {0.8f, 1.4f}) {
            Physics::OverlapSphere(player.Position() + Axis::Up * height, 0.3f, MaskOf(0), inside);
            EXPECT_THAT(inside, testing::IsEmpty());
        }
        // Being pushed out must not mean falling through the ground or, in the market, leaving
        // past z 15.
        EXPECT_GT(player.Position().y, -0.05);
        EXPECT_LT(player.Position().z, 15);
        Resolve<EntityRegistryService>().Find(guid).GetOrCreate<Destroy>();
        Game.Wait(0.1);
    }
}

TEST_F(PlacementTest, PathsJoinUpWithEachOtherAndWithAHologramButNotThroughAFence) {
    EXPECT_EQ(Joint(EntityOf("Path1")), "End north");
    EXPECT_EQ(Joint(EntityOf("Path2")), "Straight south");
    EXPECT_EQ(Joint(EntityOf("Path4")), "Tee north");
    EXPECT_EQ(Joint(EntityOf("Path7")), "End east");

    Buy("path");
    // The joint is chosen by the neighbors alone, so turning the hologram must not change the
    // directions below.
    Player.Tap("RotateRight");
    AimAt(3, -1);
    // Path1 stands at (1, -1), and the hologram is now its neighbor to the east. A corner's second
    // arm lies a quarter turn to the left of its first, so north and east give "Corner east",
    // while west and north give "Corner north".
    EXPECT_EQ(Joint(EntityOf("Path1")), "Corner east");
    EXPECT_EQ(Joint(Mode().HologramEntity), "End west");
    AimAt(-1, -1);
    EXPECT_EQ(Joint(EntityOf("Path1")), "Corner north");
    AimAt(1, 1);
    // This cell already holds the path north of Path1, and a hologram that cannot be placed joins
    // nothing.
    EXPECT_EQ(Joint(Mode().HologramEntity), "Single");
    AimAt(3, -1);
    Cancel();
    EXPECT_EQ(Joint(EntityOf("Path1")), "End north");

    Give("coin", 100);
    // The hedge lies right beside Path1, but the two kinds do not join.
    EXPECT_EQ(Joint(Build("hedge", -1, -1)), "Single");
    Buy("fence");
    // The fence snaps to the border at z 0, between Path1 and its northern neighbor, and cuts the
    // joint while it is still a hologram.
    AimAt(1, 0.1f);
    EXPECT_EQ(Joint(EntityOf("Path1")), "Single");
    Cancel();

    Move("Path1");
    AimAt(5, -5);
    EXPECT_EQ(Joint(EntityOf("Path2")), "End north");
    Cancel();
    EntityOf("Path3").GetOrCreate<Destroy>();
    Game.Wait(0.1);
    // "Tee north" has its arms to the north, west and south. Without Path3 the southern one goes,
    // which leaves north and west.
    EXPECT_EQ(Joint(EntityOf("Path4")), "Corner north");
}

TEST_F(PlacementTest, AHologramOnOneGridLeavesThePathsOfAnotherAlone) {
    Playtest::PlayerBody(Game)->SetPosition({-3, 0, 9});
    const PackedEntity inMarket = Build("path", -3, 11);
    Playtest::PlayerBody(Game)->SetPosition({-3, 0, -3});
    Buy("path");
    AimAt(-3, -7);
    ASSERT_TRUE(Mode().CanPlace);
    // Makes sure that the trap is set: cell (3, 0) in the garden and cell (2, 0) in the market
    // would be neighbors if the grids were not told apart.
    ASSERT_EQ(Mode().LeftBottomCell - inMarket.Get<GridObject>().State->Cells->front(), Vec2Int(1, 0));
    EXPECT_EQ(Joint(inMarket), "Single");
}

TEST_F(PlacementTest, PurchasesAndMovesAreReportedWithTheirResults) {
    Game.Quit();
    Playtest::Setup device;
    device.Platform.IsEditor = false;
    Game.Start(device);
    std::vector<std::string> reports;
    // The subscription has to stay in scope for the lines to arrive. It is declared after the list
    // it fills, so it is released first.
    const Subscription listening = Resolve<Services::ServiceJournal>().OnLine.Connect([&](const std::string& line) {
        if (line.find("AppMetrica") != line.npos && line.find("Building") != line.npos) reports.push_back(line);
    });

    Build("path", 3, -5);
    // Bed1 already stands at (-1, 1), so the first confirm puts it back on its own place and the
    // second moves it by one cell.
    for (const float z : {1.0f, -1.0f}) {
        Move("Bed1");
        AimAt(-1, z);
        Confirm();
    }
    Move("Bush1");
    Cancel();
    EXPECT_THAT(reports, ElementsAre(HasSubstr(R"("building id":"Path","price":3)"),
                                     HasSubstr(R"("result":"Same place","building id":"Garden Bed")"),
                                     HasSubstr(R"("result":"Moved")"), HasSubstr(R"("result":"Cancel")")));
}

TEST(AdaptedViewTest, EveryJointIsTurnedSoThatItsModelledArmsPointAtItsNeighbors) {
    const auto wayOf = [](GridDirection side) {
        const Vec2Int step = GridDirections::GetNeighborCell({0, 0}, side);
        return Vec3(step.x, 0, step.y);
    };
    // The bits of the number say which sides have a neighbor: 5 picks entries 0 and 2 of the
    // direction array. No neighbors (0) and all four (15) are left out, as neither needs a turn.
    for (unsigned sides = 1; sides < 15; ++sides) {
        std::vector<GridDirection> neighbors;
        for (unsigned side = 0; side < 4; ++side) {
            if (sides >> side & 1) neighbors.push_back(GridDirections::GridDirectionArray[side]);
        }
        // The arms of the unturned models: right for an end, right and up for a corner, all three
        // for a tee.
        std::vector<GridDirection> arms{GridDirection::Right, GridDirection::Up, GridDirection::Left};
        // Two opposite neighbors call for the straight model, whose arms are right and left.
        if (neighbors.size() == 2 && GridDirections::CheckOpposite(neighbors[0], neighbors[1])) arms[1] = arms[2];
        arms.resize(neighbors.size());
        for (const GridDirection arm : arms) {
            const Vec3 way = AdaptedPlacementView::CalculateLocalRotation(neighbors) * wayOf(arm);
            const auto isThatWay = [&](GridDirection side) { return glm::dot(wayOf(side), way) > 0.99f; };
            // The arms are distinct and as many as the neighbors, so if each one meets a neighbor,
            // none is left without an arm.
            EXPECT_TRUE(std::any_of(neighbors.begin(), neighbors.end(), isThatWay)) << sides;
        }
    }
}

TEST(PlacementUtilsTest, TheCornersOfTurnedBoundsCanBeDrawnAsPlumbLines) {
    Runtime engine;
    const auto points =
        PlacementUtils::GetBoundsPoints({10, 3, 0}, {{-2, 0, -1}, {2, 5, 1}}, Math::AngleAxis(90, Axis::Up));
    Render::Gizmos::Current().Enabled = true;
    PlacementUtils::DrawDebugLines(points, {}, 3);
    const auto& lines = Render::Gizmos::Current().Lines();
    ASSERT_EQ(lines.size(), 10u);
    // The quarter turn takes the corner (-2, -1) in x and z to (-1, 2), which gives (9, 2) around
    // x 10. Even entries start a line at the height of the bounds, 3, and odd ones end it on the
    // ground.
    EXPECT_LT(glm::distance(lines[2].Position, Vec3(9, 3, 2)), 0.001);
    EXPECT_LT(glm::distance(lines[9].Position, Vec3(11, 0, -2)), 0.001);
}

// Puts a separate hologram prefab into the path by replacing one key in its text with the new
// component followed by the same key. The content is built once and lives until the program ends,
// so the reference stays valid across tests.
const Resources& PathsWithLampsForHolograms() {
    static const auto content = ContentWith(
        "Prefabs/Buildings/path", R"("MovementAcceleratorComponent")",
        R"("PlaceableObjectComponent": {"HologramPrefab": "Prefabs/Buildings/lamp"}, "MovementAcceleratorComponent")");
    return *content;
}

struct SeparateHologramTest : PlacementTest {
    SeparateHologramTest() : PlacementTest(PathsWithLampsForHolograms()) {}
};

TEST_F(SeparateHologramTest, TheObjectIsHiddenWhileItsHologramStandsInForIt) {
    const auto before = Census();
    // Cancelling first leaves Path1 at (1, -1) for the confirming pass. The census must match
    // after both, since a move creates nothing that lasts.
    for (const bool confirms : {false, true}) {
        Move("Path1");
        AimAt(3, -5);
        EXPECT_FALSE(Playtest::IsVisible("Path1"));
        EXPECT_EQ(Find("lamp").Position(), Vec3(3, 0, -5));
        confirms ? Confirm() : Cancel();
        EXPECT_EQ(Find("Path1").Position(), confirms ? Vec3(3, 0, -5) : Vec3(1, 0, -1));
        EXPECT_EQ(Census(), before);
    }
}

} // namespace
} // namespace Furrow

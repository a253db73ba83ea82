/*
 * Tests the placement grid, first as bare geometry and then in the running farm. GridTest builds a
 * small field without a game and checks how points, cells, edges and footprints convert and which
 * places are free. The FarmGridTest cases start the real scene, where each object keeps its own
 * footprint and the grid keeps a map from cells or edges to object ids. They check that the two
 * agree after loading, destroying, moving and damaging saves.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveWriter.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/Grids/GridDirections.h"
#include "Core/ObjectPlacements/Grids/GridUtils.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Scene/Runtime.h"
#include "Support/FarmTest.h"

namespace Furrow {
namespace {

/// Eight by eight cells of three metres, with a hole at (7, 7) and a barn on the four cells from (2, 2).
class GridTest : public testing::Test {
protected:
    GridTest() {
        Field.Zone->ToggleHole({7, 7});
        State.AddGridObject("barn", GridUtils::LeftBottomCellToCells({2, 2}, {2, 2}));
    }

    // Declared first because nodes are created by the members below, and members are built in this
    // order and destroyed in reverse. The grid holds a pointer to State, which therefore stands
    // before it.
    Runtime Engine;
    GridState State;
    Grid Field{Node::Create("Field").AddComponent<GridZone>(), &State, {}, 3};
};

TEST_F(GridTest, CellsAndPointsConvertBothWaysWhereverTheGridLies) {
    // The field is 8 * 3 = 24 metres wide and centred on its node, so it starts at -12 and its
    // first cell has its centre at -10.5.
    EXPECT_EQ(Field.Zone->GetCellWorldCenter({0, 0}, 3), Vec3(-10.5, 0, -10.5));
    Field.Transform().SetPose({100, 0, 0}, Math::AngleAxis(90, Axis::Up));
    // Just off the centre, where four cells meet, so that the point clearly belongs to one of
    // them. A 2 by 2 footprint around it starts one cell lower, at (3, 3).
    const Vec3 middle(100.01, 0, -0.01);
    EXPECT_EQ(Field.Zone->TryWorldToCell(middle, 3), Vec2Int(4, 4));
    EXPECT_EQ(Field.GetLeftBottomCell(middle, {2, 2}), Vec2Int(3, 3));
    EXPECT_LT(glm::distance(Field.GetObjectWorldPosition({3, 3}, {2, 2}), middle), 0.02f);
    EXPECT_FALSE(Field.Zone->TryWorldToCell({117, 0, 0}, 3));
    // The point is 17 metres from the centre and the edge is at 12, which leaves 5. The height of
    // 9 does not count.
    EXPECT_NEAR(Field.Zone->GetDistanceToGrid({117, 9, 0}, 3), 5, 1e-3);
    // The footprint is pushed to where it just touches the grid from outside: its own width of 2
    // below zero on x, and row 8 on y.
    EXPECT_EQ(Field.SnapToGridEdge({-5, 11}, {2, 2}), Vec2Int(-2, 8));
    // The field is turned by 90 degrees, so 170 snaps to 180, a quarter turn from the field, and
    // the sides change places.
    EXPECT_EQ(GridUtils::GetSnappedRotationAndSize(Math::AngleAxis(170, Axis::Up), {2, 1}, Field.Transform()).Size,
              Vec2Int(1, 2));
}

TEST_F(GridTest, AFootprintNeedsFreeCellsInsideTheGrid) {
    EXPECT_TRUE(Field.CanPlaceAt({6, 0}, {2, 1}));
    // In turn: the second cell sticks out on the right, the first lies outside on the left, the
    // second is the hole, and the second belongs to the barn.
    for (const Vec2Int& cell : {Vec2Int(7, 0), Vec2Int(-1, 0), Vec2Int(6, 7), Vec2Int(1, 3)}) {
        EXPECT_FALSE(Field.CanPlaceAt(cell, {2, 1})) << cell.x << ',' << cell.y;
    }
    // The filter makes the barn's own cells count as free, as when it is being moved. The state
    // itself still lists them.
    Field.OccupancyFilter = GridOccupancyFilter("barn", State.ObjectIdToCellsMap.at("barn"));
    EXPECT_TRUE(Field.CanPlaceAt({1, 3}, {2, 1}));
}

TEST_F(GridTest, AnEdgeNeedsACellBesideItAndNoBuildingAcrossIt) {
    State.OccupyEdge("fence", {0, 0}, EdgeType::Horizontal);
    // The barn holds no edge. Releasing one for it must leave the fence's edge taken, which the
    // last case checks.
    State.ReleaseEdge("barn");
    // A vertical edge lies between its cell and the next one on x. The border edges at -1 and 7
    // have one cell beside them and pass; the one at 8 has none. Between (2, 2) and (3, 2) the
    // barn lies on both sides, so a fence would cut through it, while the edge at (3, 2) runs
    // along its wall.
    const std::pair<GridEdge, bool> cases[] = {
        {{{7, 0}, EdgeType::Vertical}, true},  {{{-1, 0}, EdgeType::Vertical}, true},
        {{{8, 0}, EdgeType::Vertical}, false}, {{{7, 7}, EdgeType::Vertical}, false},
        {{{6, 7}, EdgeType::Vertical}, true},  {{{2, 2}, EdgeType::Vertical}, false},
        {{{3, 2}, EdgeType::Vertical}, true},  {{{0, 0}, EdgeType::Horizontal}, false},
    };
    for (const auto& [edge, available] : cases) {
        EXPECT_EQ(Field.IsEdgeAvailable(edge.Cell, edge.Type), available) << edge.Cell.x << ',' << edge.Cell.y;
    }
    // The grid state keys its taken edges by this number, so another encoding would no longer
    // match edges already recorded.
    EXPECT_EQ(GridUtils::EncodeEdge({2, 5}, EdgeType::Vertical), 20051);
    // The point is in cell (4, 4), 0.2 metres from its left side. That side is written as the
    // vertical edge of the cell to the left, (3, 4).
    EXPECT_EQ(GridUtils::GetExactEdgeFromHit({0.2, 0, 1}, *Field.Zone, 3), (GridEdge{{3, 4}, EdgeType::Vertical}));
}

TEST_F(GridTest, RingsSpreadFromAFootprint) {
    // Rings count steps along the axes, not diagonals: 4 cells at one step and 8 at two. From (0,
    // 0) they also run into negative cells, so the result is not cut to a grid.
    const auto rings = GridUtils::GetNeighborLevels({{0, 0}}, 2);
    EXPECT_EQ(rings.at(1).size(), 4u);
    EXPECT_EQ(rings.at(2).size(), 8u);
}

TEST_F(GridTest, AnEdgeOfAGivenTypeIsFoundAndAnObjectTurnedAlongIt) {
    // The same point as in the exact search, but the nearer vertical edge is ruled out. The lower
    // side is 1 metre away and the upper one 2, so the lower wins.
    EXPECT_EQ(GridUtils::GetEdgeFromHitWithKnownType({0.2, 0, 1}, *Field.Zone, 3, EdgeType::Horizontal),
              (GridEdge{{4, 3}, EdgeType::Horizontal}));
    const auto turned = [](EdgeType type) {
        const Quat grid = Math::AngleAxis(10, Axis::Up);
        return Math::ToEuler(GridUtils::GetNearestSnappedRotationEdgeType(type, Math::AngleAxis(210, Axis::Up), grid))
            .y;
    };
    // The grid is turned by 10 degrees. Along a horizontal edge 10 and 190 are possible, and 210
    // is nearer to 190. Along a vertical one it is 100 or 280, and 280 is nearer.
    EXPECT_NEAR(turned(EdgeType::Horizontal), 190, 0.01);
    EXPECT_NEAR(turned(EdgeType::Vertical), 280, 0.01);
}

TEST(GridDirectionsTest, NeighboursShareTheEdgeBetweenThem) {
    for (const GridDirection out : GridDirections::GridDirectionArray) {
        const Vec2Int neighbor = GridDirections::GetNeighborCell({2, 5}, out);
        for (const GridDirection back : GridDirections::GridDirectionArray) {
            // Holds both ways: opposite directions of two neighbours must name one edge, and other
            // pairs must not. Otherwise a fence could be entered twice or block the wrong side.
            EXPECT_EQ(GridNeighborhood::GetEdgeData({2, 5}, out) == GridNeighborhood::GetEdgeData(neighbor, back),
                      GridDirections::CheckOpposite(out, back));
        }
    }
    EXPECT_EQ(GridNeighborhood::GetEdgeData({2, 5}, GridDirection::Left), (GridEdge{{1, 5}, EdgeType::Vertical}));
}

using FarmGridTest = FarmTest;

TEST_F(FarmGridTest, EveryObjectOfTheSceneIsRecordedWhereItStands) {
    Game.Start();
    Ecs::World& world = Resolve<Ecs::World>();
    const Ecs::Filter<Inc<PlaceableObject, TransformComponent, GuidHolder>> objects(world);
    // Without this an empty filter would skip the loop and pass.
    EXPECT_GE(objects.Count(), 8);
    for (auto [entity, placeable, place, guid] : objects) {
        SCOPED_TRACE(place.Transform->Name());
        const Grid& grid = world.Get<GridReference>(entity).Entity.Get<Grid>();
        const GridObjectState& footprint = *world.Get<GridObject>(entity).State;
        const Vec3 position = place.Transform->Position();
        if (footprint.Cells) {
            // The first and last cells are opposite corners, so their difference plus one is the
            // size: (2, 2) to (3, 3) gives 2 by 2. This relies on the cells being listed from the
            // lower left to the upper right.
            EXPECT_EQ(position, grid.GetObjectWorldPosition(footprint.Cells->front(),
                                                            footprint.Cells->back() - footprint.Cells->front() + 1));
            EXPECT_EQ(grid.State->ObjectIdToCellsMap.at(guid.Id), footprint.Cells);
        } else {
            // An object without cells stands on an edge. The edge is worked out from its position
            // and must lead back to the same position, hash and id.
            const GridEdge edge = GridUtils::GetExactEdgeFromHit(position, *grid.Zone, grid.CellSize);
            EXPECT_EQ(position, GridUtils::GetEdgePosition(edge.Cell, edge.Type, *grid.Zone, grid.CellSize));
            EXPECT_EQ(footprint.EdgeHash, GridUtils::EncodeEdge(edge.Cell, edge.Type));
            EXPECT_EQ(grid.State->OccupiedEdges.at(*footprint.EdgeHash), guid.Id);
        }
    }
}

TEST_F(FarmGridTest, ADestroyedFenceFreesItsOwnEdgeOnly) {
    Game.Start();
    // A reference to the live map, so the old size and the fence's edge are copied before anything
    // is destroyed.
    const auto& edges = EntityOf("GardenGrid").Get<Grid>().State->OccupiedEdges;
    const std::size_t before = edges.size();
    const int edge = *EntityOf("Fence3").Get<GridObject>().State->EdgeHash;
    for (const char* name : {"Fence3", "Path1"}) EntityOf(name).GetOrCreate<Destroy>();
    Game.Frame();
    // Two objects go but one entry disappears: the path holds no edge and must not take one with
    // it.
    EXPECT_EQ(edges.size(), before - 1);
    EXPECT_EQ(edges.count(edge), 0u);
}

TEST_F(FarmGridTest, ASaveThatNamesMissingObjectsAndCellsOffTheGridLoads) {
    Game.Start();
    // Adding anything to an x at the int maximum would overflow, so neighbour searches and bounds
    // checks are put to the test as well.
    const std::vector<Vec2Int> farAway{{std::numeric_limits<int>::max(), -40}};
    const std::string bed = EntityOf("Bed4").Get<GuidHolder>().Id;
    GridState& saved = *EntityOf("GardenGrid").Get<Grid>().State;
    // An id without an object, on one cell inside the grid, one outside, and an edge number below
    // zero.
    saved.AddGridObject("ghost", {{7, 4}, {99, 99}});
    saved.OccupyEdge("ghost", -7);
    // The bed's place is stored in the grid's map and in its own record. Both are changed, so that
    // they agree on the impossible cell.
    saved.RemoveObject(bed);
    saved.AddGridObject(bed, farAway);
    EntityOf("Bed4").Get<GridObject>().State->Cells = farAway;
    // Long enough for the weeds to look at every bed's neighbours.
    Game.Restart(3600);

    EXPECT_EQ(EntityOf("Bed1").Get<GridReference>().Entity, EntityOf("GardenGrid"));
    // A weed that came up meanwhile would take the crosshair.
    while (WeedsOn("Bed4") > 0) Hit(EntityOf("Bed4").Get<WeedsHolder>().WeedEntities.back(), 1);
    // The bed must still be movable from its impossible place. Afterwards the map holds the new
    // cell alone.
    Play("walk-to Bed4\ntap MoveObject\nlook-at 3 0 -1\ntap Confirm\nwait 0.1\nexpect-hidden Confirm");
    EXPECT_EQ(EntityOf("GardenGrid").Get<Grid>().State->ObjectIdToCellsMap.at(bed), (std::vector<Vec2Int>{{6, 3}}));
}

TEST_F(FarmGridTest, AnObjectThatCannotBeMadeAtLoadKeepsItsRecordItsPlaceAndItsPurchaseForABuildThatCan) {
    // The cheats supply the coins for the purchase.
    Game.Start({.Platform = {.Cheats = true}});
    Play("tap Cheats\ntap Coins\ntap Close\n"
         "tap Build\ntap garden_bed/Buy\nwait 0.3\nwalk-to 5 -1\nlook-at 5 0 -5\ntap Confirm\nwait 0.2\n"
         "tap Cancel\nwait 0.2\nexpect-hidden Confirm");
    // A function and not a stored reference, because the restarts below replace the game and the
    // state has to be resolved afresh. The same goes for the record.
    const auto bought = [&] {
        return Resolve<GameStateProvider>()
            .State()
            .BuildingShopItemsState.States.GetOrCreateState("garden_bed")
            .ObjectIds;
    };
    ASSERT_EQ(bought().size(), 1u);
    const std::string guid = bought().front();
    const auto record = [&] { return Resolve<MapInfoProvider>().MapState().EntityStates.TryGetState(guid); };
    const std::vector<Vec2Int> cells = EntityOf("GardenGrid").Get<Grid>().State->ObjectIdToCellsMap.at(guid);
    const Vec3 place = EcsFactory::NodeOf(Resolve<EntityRegistryService>().Find(guid))->Position();
    // These are copies taken while the bed is whole. The second case removes the pose from the
    // record and needs this one to put it back.
    const SavePositionAndRotationState pose = *record()->TryGetState<SavePositionAndRotationState>();

    // Each case spoils the saved record in one way and knows how to repair it.
    struct Case {
        // A later build's template, or a damaged one, is left out without a word; a missing pose with one.
        std::size_t Warnings;
        std::function<void(EntityState&)> Damage, Mend;
    } const cases[] = {
        {0, [](EntityState& saved) { saved.TryGetState<PrefabState>()->PrefabId = "bed_of_a_later_build"; },
         [](EntityState& saved) { saved.TryGetState<PrefabState>()->PrefabId = "garden_bed"; }},
        {1, [](EntityState& saved) { saved.TryRemoveState<SavePositionAndRotationState>(); },
         [&](EntityState& saved) { saved.GetOrCreateState<SavePositionAndRotationState>() = pose; }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(&damaged - cases);
        damaged.Damage(*record());
        // Taken after the damage: loading must keep the record as it is, text for text, neither
        // repaired nor deleted.
        const std::string before = SaveWriter::ToText(*record());
        Game.Restart();
        EXPECT_FALSE(Resolve<EntityRegistryService>().Find(guid).IsValid());
        // Empties the log while reading it, so each case counts its own warnings. One from the
        // mended start of the first case would show up in the second.
        EXPECT_THAT(std::exchange(Logged.Warnings, {}), testing::SizeIs(damaged.Warnings));
        ASSERT_NE(record(), nullptr);
        EXPECT_EQ(SaveWriter::ToText(*record()), before);
        const GridState& grid = *EntityOf("GardenGrid").Get<Grid>().State;
        ASSERT_TRUE(grid.ObjectIdToCellsMap.contains(guid));
        EXPECT_EQ(grid.ObjectIdToCellsMap.at(guid), cells);
        // The cells stay taken in both directions, from id to cells and from cell to id, so
        // nothing else can be built on the missing bed's place.
        for (const Vec2Int& cell : cells) EXPECT_THAT(grid.ObjectOn(cell), testing::Pointee(guid));
        EXPECT_THAT(bought(), testing::ElementsAre(guid));

        // A build that can make it finds it whole.
        damaged.Mend(*record());
        Game.Restart();
        const PackedEntity bed = Resolve<EntityRegistryService>().Find(guid);
        ASSERT_TRUE(bed.IsValid());
        EXPECT_EQ(bed.Get<GridReference>().Entity, EntityOf("GardenGrid"));
        // The bed stands where it was bought, and its id is still listed once, so loading did not
        // enter the purchase a second time.
        EXPECT_LT(glm::distance(EcsFactory::NodeOf(bed)->Position(), place), 0.001);
        EXPECT_THAT(bought(), testing::ElementsAre(guid));
    }
}

} // namespace
} // namespace Furrow

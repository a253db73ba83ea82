/*
 * Checks what ends up in the lists for drawing, shadows, outlines and held things. A stage is set
 * up from JSON, nodes and renderers are changed, and Look gives the list for the present state.
 * InstancesIn counts instances over a group of batches, so most checks do not depend on how the
 * instances are grouped. Shadow casters are kept apart as still and moving, with a stamp that
 * tells whether the still ones have changed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/RenderStage.h"

namespace Furrow::Render {
namespace {

// Entries for a list of nodes, without the brackets, so a test can join more entries with a comma.
constexpr const char* CubeAndBall = R"(
    {"Name": "Cube", "Position": [0, 0, 5], "Components": {"MeshRenderer": {"Model": "Cube"}, "Outline": {}}},
    {"Name": "Ball", "Position": [1, 0, 5], "Components": {"MeshRenderer": {"Model": "Ball"}}})";

TEST(DrawListTest, WhatIsInViewSharesABatchAndWhatIsBehindStillCastsItsShadow) {
    RenderStage stage(R"({"Components": {"MeshRenderer": {"Model": "Ball", "DrawDistance": 15,
        "Copies": [[0, 0, 3], [1, 0, 4], [0, 0, -5], [0, 0, 20], [0, 0, 200]]}}})");
    const DrawList& list = stage.Look();
    ASSERT_EQ(list.Opaque.size(), 1u);
    EXPECT_EQ(list.Opaque[0].Count, 2u);
    // The copies at -5 and 20 are not drawn, one being behind the camera and one beyond
    // DrawDistance, yet both still cast. Only the one at 200 is missing from both lists.
    EXPECT_EQ(InstancesIn(list.StillCasters), 4u);
}

TEST(DrawListTest, FollowsNodesThatMoveHideBreakAndGo) {
    RenderStage stage(CubeAndBall);
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 2u);
    stage["Cube"].SetActive(false);
    // Moved while it is hidden, so the new place has to be noticed when the node is switched on
    // again.
    stage["Cube"].SetPosition({0, 0, -5});
    stage["Cube"].SetActive(true);
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 1u);
    // A position that is not a number takes the Cube out of the list without harm to the Ball, and
    // a proper one brings it back.
    stage["Cube"].SetLocalPosition({NAN, 0, 5});
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 1u);
    stage["Cube"].SetLocalPosition({0, 0, 5});
    stage["Ball"].Destroy();
    stage.Wait(0.02);
    const DrawList& list = stage.Look();
    ASSERT_EQ(InstancesIn(list.Opaque), 1u);
    // The w of the first row is the shift along x. It is 0 for the Cube and was 1 for the Ball, so
    // the right one is left.
    EXPECT_EQ(list.Instances[list.Opaque[0].First].Rows[0].w, 0);
}

TEST(DrawListTest, StillShadowsAreKeptWhileOnlyMovingThingsMove) {
    RenderStage stage(CubeAndBall);
    const auto atRest = stage.Look().StillCastersStamp;
    // The first move takes the Ball out of the still casters, which changes the stamp. Further
    // moves leave the stamp alone.
    stage["Ball"].SetPosition({2, 0, 5});
    const auto withoutBall = stage.Look().StillCastersStamp;
    EXPECT_NE(withoutBall, atRest);

    stage["Ball"].SetPosition({3, 0, 5});
    EXPECT_EQ(InstancesIn(stage.Look().MovingCasters), 1u);
    // Turning away empties the list of moving casters but must not touch the still ones.
    stage["Camera"].Rotate(Axis::Up, 170);
    EXPECT_EQ(stage.Look().StillCastersStamp, withoutBall);
    EXPECT_EQ(InstancesIn(stage.Look().MovingCasters), 0u);

    // After two seconds at rest the Ball counts as still again. It lies in a new place, so the
    // stamp equals neither earlier one.
    stage.Wait(2);
    EXPECT_EQ(InstancesIn(stage.Look().StillCasters), 2u);
    EXPECT_NE(stage.Look().StillCastersStamp, withoutBall);
    EXPECT_NE(stage.Look().StillCastersStamp, atRest);
}

TEST(DrawListTest, ATintOrAnOwnMaterialChangesOneRendererAndSeeThroughThingsComeFarToNear) {
    RenderStage stage(CubeAndBall);
    stage["Ball"].SetPosition({0, 0, 9});
    PropertyBlock block;
    // An alpha below 1 moves the Cube from the opaque to the transparent list.
    block.SetColor(PropertyToId("_BaseColor"), {0, 1, 0, 0.5f});
    stage.Get<MeshRenderer>("Cube").SetPropertyBlock(block);
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 1u);

    stage.Get<MeshRenderer>("Ball").Material().SetColor(PropertyId::BaseColor, {1, 1, 1, 0.25f});
    const DrawList& list = stage.Look();
    ASSERT_EQ(list.Transparent.size(), 2u);
    // The Ball at z = 9 comes before the Cube at z = 5, so nearer things are blended over farther
    // ones.
    EXPECT_EQ(list.Instances[list.Transparent[0].First].Color.A, 0.25f);
    EXPECT_EQ(list.Instances[list.Transparent[1].First].Color.A, 0.5f);

    // An empty block takes the tint away and makes the Cube opaque again, while the Ball keeps its
    // own material.
    stage.Get<MeshRenderer>("Cube").SetPropertyBlock({});
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 1u);
}

TEST(DrawListTest, AnOutlineTakesInNewChildrenWhenItIsRebound) {
    RenderStage stage(CubeAndBall);
    EXPECT_EQ(stage.Look().Outlines.size(), 1u);
    stage["Ball"].SetParent(&stage["Cube"]);
    // Rebind takes the new child in. The child's removal further down needs no such call.
    stage.Get<Outline>("Cube").Rebind();
    EXPECT_EQ(stage.Look().Outlines.size(), 2u);
    stage["Cube/Ball"].Destroy();
    stage.Wait(0.02);
    EXPECT_EQ(stage.Look().Outlines.size(), 1u);
    stage.Get<Outline>("Cube").SetEnabled(false);
    EXPECT_TRUE(stage.Look().Outlines.empty());
}

TEST(DrawListTest, AThingIsHeldForAsLongAsItIsUnderTheHand) {
    RenderStage stage(std::string(CubeAndBall) + R"(, {"Name": "Hand", "Components": {"HeldLayer": {}}})");
    stage["Ball"].SetParent(&stage["Hand"]);
    // Under the Hand the Ball moves from the opaque list to the held one, and it goes back once it
    // has no parent.
    EXPECT_EQ(InstancesIn(stage.Look().Held), 1u);
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 1u);
    stage["Hand/Ball"].SetParent(nullptr);
    EXPECT_EQ(InstancesIn(stage.Look().Opaque), 2u);
}

} // namespace
} // namespace Furrow::Render

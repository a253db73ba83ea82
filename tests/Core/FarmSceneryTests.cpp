/*
 * Checks the shipped content itself: rays cast all around show that the farm is closed in, and
 * each model is built to see that its mesh is usable and small enough.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

using FarmSceneryTest = GameTest;

TEST_F(FarmSceneryTest, ThereIsNoWayOverThroughOrUnderTheFence) {
    Game.Start();
    const Layers& layers = Layers::Current();
    // Whatever stops a character, less the characters themselves, so that no body in the way
    // passes for a wall.
    const LayerMask solid = layers.CollidingWith(layers.Index("Character")) & ~MaskOf(layers.Index("Character"));
    const Bounds plot{{-18, -0.01f, -15}, {18, 9, 15}};
    for (const float height : {0.5f, 3.0f, 8.0f}) {
        for (int degrees = 0; degrees < 360; ++degrees) {
            const Vec3 outward = Math::AngleAxis(static_cast<float>(degrees), Axis::Up) * Axis::Forward;
            const auto wall = Physics::Raycast({0, height, -3}, outward, 100, solid);
            ASSERT_TRUE(wall && plot.Contains(wall->Point)) << degrees << " degrees at height " << height;
            // From just inside the wall a ray goes straight down to 0.01 below zero, so there must
            // be something to stand on right up to the edge.
            EXPECT_TRUE(Physics::Raycast(wall->Point - outward * 0.2f, -Axis::Up, height + 0.01f, solid)) << degrees;
        }
    }
}

TEST(ShippedModelsTest, EachBuildsIntoAFiniteMeshThatAPhoneCanAfford) {
    const auto models = GameContent().LoadAll<Render::Model>("Models");
    // With no models found the loop below would pass without checking anything.
    ASSERT_FALSE(models.empty());
    for (const Render::Model* model : models) {
        const Render::Mesh& mesh = model->Mesh();
        const auto isFinite = [](const Render::Vertex& vertex) { return Math::IsFinite(vertex.Position); };
        EXPECT_TRUE(std::all_of(mesh.Vertices.begin(), mesh.Vertices.end(), isFinite)) << model->Path();
        EXPECT_GT(mesh.TriangleCount(), 0u) << model->Path();
        EXPECT_LT(mesh.TriangleCount(), 8000u) << model->Path();
    }
}

} // namespace
} // namespace Furrow

/*
 * Draws a small staged scene with the OpenGL renderer in an offscreen window and checks single
 * pixels of the picture. Tests change nodes on the stage, and SeenAt then builds the draw list,
 * captures a picture and looks up the pixel at a point of the world. Some tests replace the
 * renderer halfway, to compare its picture with that of one that has no earlier state.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/RenderStage.h"
#include "Host/Gl/GlRenderer.h"
#include "Host/Sdl/SdlWindow.h"

namespace Furrow::Host {
namespace {

/// A red cube above a grey floor, under a sun straight overhead.
class GlRendererTest : public testing::Test {
protected:
    static constexpr Vec2Int Size{960, 720};

    // The camera projects to this screen size, so it must match the size of the picture for SeenAt
    // to find the right pixel.
    GlRendererTest() { Stage.Run.Screen.Size = Size; }
    // Runs while the context still exists, and so catches a GL error that a test has left behind.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    /// Draws a frame, and gives the red, green and blue where this point of the world is.
    glm::ivec3 SeenAt(Vec3 world, Vec2Int sceneSize = Size) {
        const Picture picture = Renderer->Capture(Stage.Look(), Size, sceneSize);
        const Vec2Int pixel(Render::Camera::Main()->WorldToScreenPoint(world));
        // Screen points count upwards from the bottom and picture rows downwards from the top: Y 0
        // is row 719.
        const auto* rgb = &picture.Pixels.at(static_cast<std::size_t>((Size.y - 1 - pixel.y) * Size.x + pixel.x) * 4);
        return {rgb[0], rgb[1], rgb[2]};
    }

    static bool IsRed(const glm::ivec3& rgb) { return rgb.r > 3 * rgb.g; }

    // Declared before the renderer, because the renderer needs a current context when it is
    // created and when it is destroyed.
    SdlWindow Context{{64, 64}, WindowMode::Offscreen};
    // Optional so that a test can call emplace, which destroys the old renderer before it creates
    // the new one.
    std::optional<GlRenderer> Renderer{std::in_place};
    Render::RenderStage Stage{R"(
        {"Components": {"Environment": {"ToSun": [0, 1, 0]}}},
        {"Name": "Hand", "Components": {"HeldLayer": {}}},
        {"Name": "Cube", "Position": [0, 0, 6], "Components": {"MeshRenderer": {"Model": "Cube"},
            "Outline": {"Enabled": false, "OutlineColor": "#00FF00", "OutlineWidth": 6}}},
        {"Name": "Floor", "Position": [0, -2, 6], "Components": {"MeshRenderer": {"Model":
            {"Parts": [{"Disc": 20, "Color": "#C0C0C0"}]}}}})"};
};

TEST_F(GlRendererTest, AShadowFollowsItsCasterAndStaysWhenItSettles) {
    const Vec3 left{-2, -2, 6}, middle{0, -2, 6};
    const int sunlit = SeenAt(left).r;
    EXPECT_LT(SeenAt(middle).r, sunlit - 40);
    Stage["Cube"].SetPosition({-2, 0, 6});
    // With 0 seconds no frame runs after the move, and with 2 a hundred do, so the shadow is
    // checked both right after the move and when the cube has long been at rest.
    for (const double seconds : {0, 2}) {
        Stage.Wait(seconds);
        EXPECT_LT(SeenAt(left).r, sunlit - 40);
        EXPECT_NEAR(SeenAt(middle).r, sunlit, 2);
    }
}

TEST_F(GlRendererTest, PatchedShadowsAreThoseThatANewRendererDraws) {
    // One cube overlaps the shadow that will go, and one is well clear of it.
    for (const Vec3& place : {Vec3(0.7f, 1, 6), Vec3(4, 0, 8)}) Instantiate(Stage["Cube"], place, Quat());
    // This first capture matters beyond the comparison: it makes the renderer draw the shadows
    // that are patched next.
    const Picture before = Renderer->Capture(Stage.Look(), Size, Size);
    Stage["Cube"].SetActive(false);
    const Render::DrawList& list = Stage.Look();
    // The patch must hold fewer casters than the whole, or the test would compare two full
    // drawings.
    EXPECT_LT(Render::InstancesIn(list.StillPatch.Casters), Render::InstancesIn(list.StillCasters));
    const Picture patched = Renderer->Capture(list, Size, Size);
    // Both captures use the same list, but the new renderer has no shadows to patch and must draw
    // them all.
    Renderer.emplace();
    EXPECT_TRUE(patched.Pixels == Renderer->Capture(list, Size, Size).Pixels);
    EXPECT_FALSE(patched.Pixels == before.Pixels);
}

TEST_F(GlRendererTest, AnOutlineLiesJustOutsideItsMesh) {
    Stage.Get<Render::Outline>("Cube").SetEnabled(true);
    EXPECT_TRUE(IsRed(SeenAt({0.47f, 0, 5.5f})));
    // The cube reaches to 0.5, so 0.47 is on its face, 0.53 on the outline and 0.6 beyond it,
    // where the blue sky is.
    EXPECT_EQ(SeenAt({0.53f, 0, 5.5f}), glm::ivec3(0, 255, 0));
    EXPECT_GT(SeenAt({0.6f, 0, 5.5f}).b, 100);
}

TEST_F(GlRendererTest, WhatIsHeldShowsThroughTheWorld) {
    // Four below the camera puts the cube under the floor at -2, which hides it.
    Stage["Cube"].SetPosition({0, -4, 12});
    EXPECT_FALSE(IsRed(SeenAt({0, -4, 12})));
    // The cube keeps its place in the world under its new parent, so only the held layer can make
    // it visible.
    Stage["Cube"].SetParent(&Stage["Hand"]);
    EXPECT_TRUE(IsRed(SeenAt({0, -4, 12})));
}

TEST_F(GlRendererTest, AGreenTintTurnsARedModelGreen) {
    Render::PropertyBlock block;
    block.SetColor(Render::PropertyId::BaseColor, {0, 1, 0, 0.8f});
    Stage.Get<Render::MeshRenderer>("Cube").SetPropertyBlock(block);
    const glm::ivec3 rgb = SeenAt({0, 0, 6});
    EXPECT_GT(rgb.g, rgb.r + 60);
    EXPECT_GT(rgb.b, 20) << "the sky shows through";
}

TEST_F(GlRendererTest, ANewRendererAndASmallerSceneGiveTheSamePicture) {
    const glm::ivec3 cube = SeenAt({0, 0, 6}), shadow = SeenAt({0, -2, 6});
    Renderer.emplace();
    // The scene is drawn at half the size, yet the picture and the looked-up pixel stay at the
    // full size.
    EXPECT_EQ(SeenAt({0, 0, 6}, Size / 2), cube);
    EXPECT_EQ(SeenAt({0, -2, 6}, Size / 2), shadow);
}

TEST_F(GlRendererTest, GizmosShowOnlyWhileTheyAreEnabled) {
    Render::Gizmos& gizmos = Render::Gizmos::Current();
    const Subscription drawing = gizmos.OnDraw.Connect([&] {
        gizmos.Color = {1, 0, 0};
        gizmos.DrawSphere({2, 1, 6}, 0.5f);
        gizmos.DrawWireCube({0, 0, 6}, Vec3(2));
    });
    for (const bool enabled : {true, false}) {
        gizmos.Enabled = enabled;
        Stage.Wait(0.04);
        EXPECT_EQ(IsRed(SeenAt({2, 1, 6})), enabled);
        // A wire cube has 12 edges with two ends each. The sphere adds no lines.
        EXPECT_EQ(Stage.Look().Lines.size(), enabled ? 24u : 0u);
    }
}

} // namespace
} // namespace Furrow::Host

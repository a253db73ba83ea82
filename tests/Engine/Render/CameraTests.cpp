/*
 * Checks that a camera's own sums agree with the matrices used for drawing, and that the main
 * camera follows a virtual one. The first test sends a point to the screen and back for a wide and
 * an upright screen. The second moves time on and compares the two cameras' nodes.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderStage.h"

namespace Furrow::Render {
namespace {

TEST(CameraTest, ScreenPointsAgreeWithWhatIsDrawnAtEveryShapeOfScreen) {
    RenderStage stage("{}");
    stage["Camera"].SetPose({3, 2, 1}, Math::FromEuler({10, 90, 0}));
    const Camera& camera = *Camera::Main();
    // Ahead, to the right and up, as the turned camera has it.
    const Vec3 point = stage["Camera"].TransformPoint({2, 1, 5});
    for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(390, 844)}) {
        stage.Run.Screen.Size = size;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec4 clip = stage.Look().Projection * stage.Look().View * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is brought to 0 to 1 and then to pixels. Nothing is
        // flipped, so y grows upwards on the screen.
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(size)), 0.01f);
        EXPECT_GT(screen.x, size.x / 2);
        EXPECT_GT(screen.y, size.y / 2);
        // The z of the screen point carries the depth, without which the way back would not be
        // unique.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4f);
        // Two to the side at a depth of 5 is about 21.8 degrees.
        EXPECT_TRUE(camera.Frustum().Contains(point)) << "an upright screen still sees 22 degrees to the side";
        EXPECT_FALSE(camera.Frustum().Contains(stage["Camera"].TransformPoint({0, 0, -5})));
    }
}

TEST(CameraTest, TheMainCameraFollowsTheEyeAndOnlyItTakesTheNoise) {
    RenderStage stage(R"({"Name": "Eye", "Position": [4, 1.6, 0],
                          "Components": {"VirtualCamera": {"FieldOfView": 50, "Noise": {"AmplitudeGain": 0}}}})");
    stage.Wait(0.3);
    // An exact match is possible because the noise has a gain of 0 so far.
    EXPECT_EQ(stage["Camera"].Position(), Vec3(4, 1.6f, 0));
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 50, 1e-3f);

    stage.Get<VirtualCamera>("Eye").Noise()->AmplitudeGain = 2;
    stage.Wait(1);
    const float shift = glm::distance(stage["Camera"].Position(), Vec3(4, 1.6f, 0));
    EXPECT_GT(shift, 0.001f);
    EXPECT_LT(shift, 0.03f);
    // The noise moves the camera that draws, while the node it follows stays put.
    EXPECT_EQ(stage["Eye"].Position(), Vec3(4, 1.6f, 0));
}

} // namespace
} // namespace Furrow::Render

/*
 * Walks and turns the player and compares what each single frame shows with the expected speed,
 * height or angle, so a stutter fails even where the average is right. Keys go through the shared
 * Input::Current() and stay down until their release is posted, so each SetOff needs its Halt
 * before the next run.
 */
#include "Common/Cameras/CameraProvider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

/// The motor steps 50 times a second, whatever the screen does. These watch what the player sees, frame by frame.
class FeelTest : public GameTest {
protected:
    static constexpr int FrameRates[] = {30, 60, 144};

    Node& Body() const { return *Playtest::PlayerBody(Game); }
    const Node& Camera() { return Resolve<CameraProvider>().MainCamera().SceneNode(); }
    void Frame(int rate) { Game.Run().Runtime().RunFrame(1.0 / rate); }

    // Expects a direction of length one along the ground. The wait lets the player reach full
    // speed, as the callers measure from the first frame on.
    void SetOff(Vec3 from, Vec3 toward) {
        Body().SetPosition(from);
        Player.LookAt(from + toward * 100.0f);
        Input::Current().Post(KeyEvent{Key::W, true});
        Game.Wait(0.3);
    }

    void Halt() {
        Input::Current().Post(KeyEvent{Key::W, false});
        Game.Wait(0.2);
    }
};

TEST_F(FeelTest, TheCameraGlidesAtEveryFrameRateAndWobblesGently) {
    Game.Start();
    for (const int rate : FrameRates) {
        SCOPED_TRACE(rate);
        SetOff({-4, 0, -10}, Axis::Right);
        float wobble = 0;
        for (int frame = 0; frame < 2 * rate; ++frame) {
            const Vec3 before = Camera().Position();
            Frame(rate);
            // The distance of one frame times the rate is the speed. Showing the bare motor steps
            // would fail: a step is 4.5 / 50 = 0.09, which at 144 frames a second reads as 12.96
            // in one frame and 0 in the next.
            ASSERT_NEAR((Camera().Position().x - before.x) * rate, 4.5, 0.05);
            wobble = std::max(wobble, std::abs(Camera().Position().y - 1.6f));
        }
        EXPECT_GT(wobble, 0.004);
        EXPECT_LT(wobble, 0.03);
        Halt();
    }

    Game.Wait(1);
    for (int frame = 0; frame < 300; ++frame) {
        Game.Frame();
        ASSERT_NEAR(Camera().Position().y, 1.6, 0.003) << "standing still";
    }
}

TEST_F(FeelTest, APlayerWhoWalksIntoAFenceAtASlantSlidesAlongIt) {
    Game.Start();
    // The plot's own, and then the three pieces that stand on the garden grid.
    for (const auto& [from, toward] :
         {std::pair(Vec3(-4, 0, 14.3f), Vec3(0.6f, 0, 0.8f)), std::pair(Vec3(8.6f, 0, 0.2f), Vec3(-0.8f, 0, 0.6f))}) {
        SetOff(from, toward);
        for (int frame = 0; frame < 90; ++frame) {
            const Vec3 before = Body().Position();
            Game.Frame();
            // Only the heading's part along the fence is left, x of (0.6, 0.8) at the first and z
            // of (-0.8, 0.6) at the second: 0.6 of 4.5 is 2.7 a second.
            ASSERT_NEAR(glm::distance(Body().Position(), before) * 60, 4.5 * 0.6, 0.15) << from.x << " " << frame;
        }
        Halt();
    }
}

TEST_F(FeelTest, ASwipeTurnsTheViewAsFarAtEveryFrameRateAndOnEveryScreen) {
    for (const Vec2Int& size : {Vec2Int(844, 390), Vec2Int(390, 844), Vec2Int(2560, 1440)}) {
        Game.Start({.Size = size});
        for (const int rate : FrameRates) {
            const Vec3 before = Body().Forward();
            const Vec2 from = Ui::RectTransform::Of(Find("LookPad")).ScreenRect().Center();
            const Vec2 swipe(80 * Ui::PixelsPerUnit(), 0);
            const int frames = rate / 3;
            Input::Current().Post(PointerEvent{1, PointerPhase::Down, from});
            for (int frame = 1; frame <= frames; ++frame) {
                const float share = static_cast<float>(frame) / static_cast<float>(frames);
                Input::Current().Post(PointerEvent{1, PointerPhase::Move, from + swipe * share});
                Frame(rate);
            }
            // The finger rests before it lifts, so that a turn still catching up with it is over
            // when the angle is read.
            Game.Wait(0.5);
            Input::Current().Post(PointerEvent{1, PointerPhase::Up, from + swipe});
            Game.Frame();
            EXPECT_NEAR(Math::Angle(before, Body().Forward()), 21, 0.2) << size.x << " wide, " << rate << " frames";
        }
    }
}

} // namespace
} // namespace Furrow

/*
 * Posts raw key and finger events and checks the state that InputData shows once a frame has run
 * over them. The fixture finds the on-screen controls by name and touches their centres, so the
 * tests go through the real layout. They cover keys against fingers, several fingers at once, a
 * very short tap, and the release of held controls when a popup opens or the app goes to the
 * background.
 */
#include "Common/UI/UIMainService.h"
#include "Core/Harvests/SeedShops/SeedShopWindow.h"
#include "Core/Input/InputData.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/GameTest.h"

namespace Furrow {

namespace {

class Controls : public GameTest {
protected:
    enum Finger { LeftThumb = 11, RightThumb, Forefinger };

    void SetUp() override { Game.Start(); }
    const InputData& Seen() { return Resolve<InputData>(); }

    static Vec2 MiddleOf(std::string_view name) { return Ui::RectTransform::Of(Find(name)).ScreenRect().Center(); }
    static void Touch(Finger finger, PointerPhase phase, Vec2 at) {
        Input::Current().Post(PointerEvent{finger, phase, at});
    }
    // The key counts as down until a KeyEvent with false is posted for it, so later steps of a
    // test still have it held.
    static void Press(Key key) { Input::Current().Post(KeyEvent{key, true}); }

    /// Walks forward, turns right and holds the main button.
    void UseThreeFingers() {
        Touch(LeftThumb, PointerPhase::Down, MiddleOf("MoveStick"));
        Touch(Forefinger, PointerPhase::Down, MiddleOf("LookPad"));
        Touch(RightThumb, PointerPhase::Down, MiddleOf("Interact"));
        Touch(LeftThumb, PointerPhase::Move, MiddleOf("MoveStick") + Vec2(0, 200));
        Touch(Forefinger, PointerPhase::Move, MiddleOf("LookPad") + Vec2(30, 0));
        Game.Frame();
    }

    bool IsAnythingHeld() {
        return Seen().MoveJoystick.Active || Seen().RotateJoystick.Active || Seen().MainInteractButtonPressed;
    }
};

} // namespace

TEST_F(Controls, KeysSteerUntilAFingerTakesTheStick) {
    Press(Key::W);
    Press(Key::S);
    Game.Frame();
    // Opposite keys cancel out, and a stick with no direction must not count as active.
    EXPECT_FALSE(Seen().MoveJoystick.Active);

    Input::Current().Post(KeyEvent{Key::S, false});
    Press(Key::D);
    Press(Key::Space);
    Game.Frame();
    // S is up again but W is still down, so W and D give (1, 1), which is scaled to length 1:
    // about 0.7071 on each axis.
    EXPECT_NEAR(glm::distance(Seen().MoveJoystick.Direction, Vec2(0.7071f)), 0, 0.001);
    EXPECT_TRUE(Seen().JumpButtonPressed);

    Touch(LeftThumb, PointerPhase::Down, MiddleOf("MoveStick"));
    Game.Frame();
    // W and D are still held here. The finger rests on the middle of the stick and so steers
    // nowhere, which shows that the keys no longer have a say.
    EXPECT_EQ(Seen().MoveJoystick.Direction, Vec2(0));
}

TEST_F(Controls, ThreeFingersWorkAtOnceAndAPressIsOneClick) {
    UseThreeFingers();
    EXPECT_NEAR(Seen().MoveJoystick.Direction.y, 1, 0.001);
    EXPECT_GT(Seen().RotateJoystick.Direction.x, 0);
    EXPECT_TRUE(Seen().MainInteractButtonClicked);

    Game.Frame();
    EXPECT_FALSE(Seen().MainInteractButtonClicked);
    EXPECT_TRUE(Seen().MainInteractButtonPressed);
}

TEST_F(Controls, ATapShorterThanAFrameStillCounts) {
    Touch(RightThumb, PointerPhase::Down, MiddleOf("Interact"));
    Touch(RightThumb, PointerPhase::Up, MiddleOf("Interact"));
    // Both events arrive before this frame, so reading only the latest state would miss the press.
    // It has to last for one frame and be gone in the next.
    Game.Frame();
    EXPECT_TRUE(Seen().MainInteractButtonPressed);
    Game.Frame();
    EXPECT_FALSE(Seen().MainInteractButtonPressed);
}

TEST_F(Controls, NothingStaysHeldAcrossAPopup) {
    UseThreeFingers();
    Resolve<UIMainService>().Get<SeedShopWindow>()->Show();
    Game.Frame();
    EXPECT_FALSE(IsAnythingHeld());
    EXPECT_TRUE(Playtest::FindActive("Interact").empty());

    // The fingers go up while the popup covers the controls, and the wait after closing it shows
    // that no old press comes back.
    for (const Finger finger : {LeftThumb, RightThumb, Forefinger}) Touch(finger, PointerPhase::Up, {});
    Resolve<UIMainService>().Get<SeedShopWindow>()->Hide();
    Game.Wait(1);
    EXPECT_FALSE(IsAnythingHeld());
    Play("expect-visible Interact");
}

TEST_F(Controls, NothingStaysHeldAfterTheAppLostFocus) {
    UseThreeFingers();
    Game.Background();
    Game.Frame();
    EXPECT_FALSE(IsAnythingHeld());
}

} // namespace Furrow

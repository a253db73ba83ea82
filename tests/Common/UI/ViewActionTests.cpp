/*
 * Checks what a click sets off: tweens, showing and hiding, scale pulses, and sounds with their
 * mute settings. The action tests build a button whose holder carries an action in JSON, click it,
 * let game time pass and read the state of its child "Target". Expected values are mostly points
 * part of the way through an animation, so they depend on the exact waits before them. The sound
 * tests use the game's own screen and compare what was heard with the settings.
 */
#include <gmock/gmock.h>

#include "Common/Audio/AudioButton.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Services/PauseService.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

class ViewActionTest : public ScreenTest {
protected:
    /// A button whose click plays the action, with a child "Target" for it to act on.
    void AddButton(const std::string& action) {
        _button = Add(R"({"Components": {"InjectionInstaller": {}, "Button": {}, "ViewActionHolder": {
                          "Trigger": {"Type": "ButtonTrigger", "Button": "."}, "ActionData": )" +
                      action + R"(}}, "Children": [{"Name": "Target", "Components": {"CanvasGroup": {}}}]})");
    }
    // Raises the event directly, so the result does not depend on where the button lies or on what
    // covers it.
    void Click() { _button->GetComponent<Ui::Button>()->OnClick.Raise(); }
    Node& Target() { return _button->Child(0); }

    // Holds the latest button only. Click and Target work on it, so AddButton has to come first.
    Ref<Node> _button;
};

TEST_F(ViewActionTest, GroupsPlayTheirTweensTogetherOrInTurn) {
    for (const bool together : {true, false}) {
        AddButton(R"({"Type": "PlayTween", "TweenData": {"Type": "Group", "Delay": 0.5, "GroupType": )" +
                  std::string(together ? R"("Parallel")" : R"("Sequence")") + R"(, "TweenDatas": [
            {"Type": "AnchorMove", "Transform": "Target", "HasFrom": true, "From": [0, 10], "To": [0, 30], "Duration": 1,
             "Parameters": [{"Type": "SetEasy", "Ease": "Linear"}]},
            {"Type": "Fade", "CanvasGroup": "Target", "To": 0, "Duration": 1},
            {"Type": "Scale", "Transform": "Target", "To": 3, "Duration": 1, "Parameters": [{"Type": "FromVersion"}]}]}})");
        Click();
        // The From position is applied at the click, while the group's delay of 0.5 s is still
        // running.
        EXPECT_EQ(Ui::RectTransform::Of(Target()).AnchoredPosition().y, 10);
        Game.Wait(1);
        // Of the 1 s that passed, 0.5 s was delay, so the linear move is halfway from 10 to 30, at
        // 20.
        EXPECT_NEAR(Ui::RectTransform::Of(Target()).AnchoredPosition().y, 20, 0.5);
        EXPECT_EQ(Target().GetComponent<Ui::CanvasGroup>()->Alpha() < 1, together);
        // FromVersion turns the scale round, so it runs from 3 back to 1. In a sequence the target
        // already stands at 3 while it waits for its turn.
        EXPECT_EQ(Target().LocalScale().x < 3, together);
        // This makes 3.6 s in all, just past the 3.5 s that a sequence needs: 0.5 s of delay and
        // three tweens of 1 s.
        Game.Wait(2.6);
        EXPECT_EQ(Target().LocalScale().x, 1);
    }
}

TEST_F(ViewActionTest, ObjectsAreHiddenShownMovedAndTurnedTheShortWay) {
    AddButton(R"({"Type": "HideObject", "SceneNode": "Target"})");
    Click();
    EXPECT_FALSE(Target().ActiveSelf());
    AddButton(R"({"Type": "ShowObject", "SceneNode": "Target"})");
    // The new target starts out active, so it is hidden first to give the action something to
    // change.
    Target().SetActive(false);
    Click();
    EXPECT_TRUE(Target().ActiveSelf());

    const std::string steady = R"("Transform": "Target", "Duration": 1, "Parameters": [{"Type": "SetEasy"}])";
    AddButton(R"({"Type": "PlayTween", "TweenData": {"Type": "Group", "Parameters": [{"Type": "UnscaleTime"}],
                  "TweenDatas": [{"Type": "MoveLocal", "To": [0, 0, 8], )" +
              steady + R"(}, {"Type": "RotateLocal", "To": [0, 0, 300], )" + steady + "}]}}");
    auto& glider = Node::Create("Glider").AddComponent<MoveObject>();
    glider.Time = 0.25f;
    glider.IsIgnoreTimeScale = true;
    // The pause comes before the click, so the tweens and the glider can only advance on unscaled
    // time.
    Resolve<PauseService>().StartPause("test");
    Click();
    glider.Move({9, 9, 9});
    // The second move replaces the first. Were the first still running, the glider would not end
    // at (1, 2, 3).
    glider.Move({1, 2, 3});
    Game.Wait(0.5);
    EXPECT_NEAR(Target().LocalPosition().z, 4, 0.2);
    // From 0 to 300 degrees the short way is 60 degrees backwards. Half of that is -30, which
    // reads as 330.
    EXPECT_NEAR(Math::ToEuler(Target().LocalRotation()).z, 330, 2);
    EXPECT_EQ(glider.SceneNode().Position(), Vec3(1, 2, 3));
}

TEST_F(ViewActionTest, APulseRestartsFromRestAndSnapsBackUnlessItLoops) {
    for (const bool loops : {false, true}) {
        AddButton(R"({"Type": "ScaleUp", "SceneNode": "Target", "IsCustom": true, "CustomData": {"To": 2, "Time": 1,
                      "IsLoop": )" +
                  std::string(loops ? "true" : "false") + "}}");
        Click();
        Game.Wait(0.75);
        Click();
        Game.Wait(0.5);
        // The second click starts again from 1, so 0.5 s later the scale is halfway to 2. Going on
        // from the 1.75 reached before would give a larger value.
        EXPECT_NEAR(Target().LocalScale().x, 1.5, 0.02);
        Game.Wait(1);
        // At 1.5 s after the restart a looping pulse is halfway down again at 1.5, while a single
        // one reached 2 at 1 s and snapped back to 1.
        EXPECT_NEAR(Target().LocalScale().x, loops ? 1.5 : 1, 0.02);
    }
}

TEST_F(ViewActionTest, AHolderWithoutItsActionSaysSoAndDoesNothing) {
    AddButton("null");
    Click();
    _button->Destroy();
    Game.Frame();
    // Errors are collected after the button is gone, so creation, click and destruction together
    // may report exactly twice.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ViewActionData is null; name = Added", "ViewActionData is null; name = Added"));
}

TEST_F(ViewActionTest, AScaleUpObjectGoesOnFromWhereItIsButAPulseStartsFromRest) {
    Node& node =
        Add(R"({"Scale": 2, "Components": {"ScaleUpObject": {"IsCustom": true, "CustomData": {"To": 4, "Time": 1}}}})");
    auto& object = *node.GetComponent<ScaleUpObject>();
    object.ScaleUp();
    Game.Wait(0.5);
    object.ScaleUp();
    Game.Wait(0.5);
    // The first half second leads from 2 to 3. The second call takes a full second for the rest,
    // so after half of it the scale is 3.5.
    EXPECT_NEAR(node.LocalScale().x, 3.5, 0.05);
    EXPECT_TRUE(object.IsScaleUp);

    object.ScaleUpAndDown();
    // The pulse drops to the resting scale of 2 at once, whatever scale it finds.
    EXPECT_EQ(node.LocalScale().x, 2);
    Game.Wait(1.5);
    // One second up to 4 and half a second down again gives 3.
    EXPECT_NEAR(node.LocalScale().x, 3, 0.05);

    bool rested = false;
    object.ScaleDown([&] { rested = true; });
    Game.Wait(1.1);
    EXPECT_TRUE(rested);
    EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(ViewActionTest, SoundsBorrowPooledObjectsForAsLongAsTheyLastInGameTime) {
    const Node& parent = Find("SoundsParent");
    // Counts only the sounds in use, as idle objects of the pool stay under the parent but are not
    // found by this search.
    const auto borrowed = [&] { return parent.GetComponentsInChildren<Sound>().size(); };
    auto& sounds = Resolve<SoundsFactory>();
    EXPECT_EQ(parent.ChildCount(), 5);
    // An unknown key takes no object from the pool, so it is missing from the counts below.
    sounds.CreateSound(SoundDataType("No such key"));
    for (int count = 0; count < 6; ++count) sounds.CreateSound(SoundDataType("Click"));
    sounds.CreateSound(SoundDataType("Coin"), Vec3(1, 2, 3), 1);

    Resolve<PauseService>().StartPause("test");
    Game.Wait(2);
    // Two seconds of pause use up no game time: the six clicks keep their objects, and the coin,
    // which is to come 1 s later, has none yet.
    EXPECT_EQ(borrowed(), 6u);
    Resolve<PauseService>().StopPause("test");
    Game.Wait(1.1);
    EXPECT_THAT(Heard(), ElementsAre("coin"));
    EXPECT_EQ(borrowed(), 1u);
    // The sixth click made the pool grow from 5 to 6. The coin reuses a returned object, so no
    // seventh is added.
    EXPECT_EQ(parent.ChildCount(), 6);
}

class MuteWindow final : public UIComponent, public IAudioButtonHolder {
public:
    Furrow::AudioButton* AudioButton() const override { return SceneNode().GetComponent<Furrow::AudioButton>(); }
};

TEST_F(ViewActionTest, AClickIsSilencedBySoundsOffAndNotByMusicOff) {
    GeneralState& general = Resolve<GameStateProvider>().State().GeneralState;
    for (const bool soundsOff : {false, true}) {
        general.SoundsOff = soundsOff;
        // The two flags are opposites in each round, so the result can be put down to one of them.
        general.MusicOff = !soundsOff;
        Game.Wait(1);
        Player.Tap("Jump");
        EXPECT_EQ(Heard().empty(), soundsOff);
    }
}

TEST_F(ViewActionTest, TheMuteButtonSilencesTheGameAlsoAfterARestart) {
    Player.Tap("Jump");
    // The same tap must be heard first, or the silence at the end would prove nothing.
    EXPECT_THAT(Heard(), ElementsAre("click"));

    Types.Add<MuteWindow>();
    Node& window =
        Add(R"({"Components": {"MuteWindow": {}, "Button": {}, "AudioButton": {"Button": ".", "MuteView": "Muted"}},
                           "Children": [{"Name": "Muted"}]})");
    // The window was added straight to the scene, so it is entered in the list of open windows by
    // hand.
    Windows().UIMain().OpenUI.emplace_back(window.GetComponent<MuteWindow>());
    Play("wait 0.1\nexpect-hidden Muted\ntap Added\nwait 0.1\nexpect-visible Muted\nrestart 0\ntap Jump");
    // The state is resolved anew after the restart, so the flag must have been saved and loaded
    // with the game.
    EXPECT_TRUE(Resolve<GameStateProvider>().State().GeneralState.AudioOff);
    EXPECT_THAT(Heard(), ElementsAre());
}

} // namespace
} // namespace Furrow

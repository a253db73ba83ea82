/*
 * Follows windows through their life: found or opened by type, shown, hidden and destroyed. A
 * probe window writes each call it gets into a static list, together with the change events of the
 * main UI, so a test can compare the whole order at the end. Opening and showing are separate
 * steps, and popups animate both ways while other windows do not. Further tests check a popup and
 * the tooltips that come with the game, and a list that is scrolled while its window appears.
 */
#include <gmock/gmock.h>

#include "Common/Rewards/Windows/RewardsWindowService.h"
#include "Common/Services/PauseService.h"
#include "Common/UI/Tooltips/TooltipsHud.h"
#include "Common/UI/Tooltips/TooltipsHudService.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Core/UI/UICoreGame.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

/// Tells the test what the framework calls on it.
class ProbeWindow final : public UIComponent {
public:
    // Static, because the framework creates and destroys the window, and the list must still be
    // readable when the window is gone.
    static inline std::vector<std::string> Calls;
    // Has to be set before the window exists, as Open creates it from a template.
    static inline bool Popup = true;

    bool IsPopup() const override { return Popup; }
    void OnShowStarted() override { Calls.push_back("started"); }
    void OnShowEnded() override { Calls.push_back("ended"); }
    void OnHide() override { Calls.push_back("hidden"); }
};

class WindowFrameworkTest : public ScreenTest {
protected:
    // The type is registered before the template is loaded, because the JSON names it. Get then
    // finds no open window and creates one, which is left unshown so that the test decides when to
    // show it.
    ProbeWindow& Open(bool popup) {
        ProbeWindow::Calls.clear();
        ProbeWindow::Popup = popup;
        Types.Add<ProbeWindow>();
        const ContentFiles files{{"Probe", R"({"Components": {"ProbeWindow": {}}, "Children": [
            {"Name": "Buy", "Components": {"RectTransform": {"Size": 200}, "Button": {}}}]})"}};
        _content = std::make_unique<Resources>(Types, files);
        Windows().UIMain().AllPrefabs.push_back(_content->LoadPrefab<ProbeWindow>("Probe"));
        _changed = Windows().UIMain().OnUIChange.Connect([] { ProbeWindow::Calls.push_back("change"); });
        return *Windows().Get<ProbeWindow>();
    }

    // The template in AllPrefabs was loaded from here, so the content is kept as long as the
    // fixture.
    std::unique_ptr<Resources> _content;
    Subscription _changed;
};

TEST_F(WindowFrameworkTest, GetFindsAnOpenWindowByClassOrInterfaceAndReportsAMissingTemplate) {
    int opened = 0;
    const auto counting = Windows().OnNewWindowOpened.Connect([&] { ++opened; });
    // Asking by interface gives the window that is already open and implements it.
    EXPECT_EQ(Windows().Get<IMovementControlInputElementsHolder>(), Windows().TryGetOpen<UICoreGame>());
    // No template is known yet, so the result is null and an error names the class.
    EXPECT_EQ(Windows().Get<ProbeWindow>(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ProbeWindow")));
    EXPECT_FALSE(Windows().IsAnyPopups());

    ProbeWindow& window = Open(true);
    EXPECT_EQ(Windows().Get<ProbeWindow>(), &window);
    // The second Get returned the open window, so only one opening is counted.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Windows().IsAnyPopups());
    EXPECT_THAT(Windows().GetAllOpen<UIComponent>(), ElementsAre(Windows().TryGetOpen<UICoreGame>(), &window));
    EXPECT_THAT(ProbeWindow::Calls, ElementsAre());
    // The point is outside the window's button, yet the popup takes the hit and shields what lies
    // below it.
    EXPECT_EQ(Ui::HitTest({100, 90}), &window.SceneNode());
}

TEST_F(WindowFrameworkTest, AnOrdinaryWindowComesAndGoesAtOnce) {
    const Ref<ProbeWindow> window = Open(false);
    // At the same point an ordinary window lets the touch through to the stick.
    EXPECT_EQ(Ui::HitTest({100, 90}), &Find("MoveStick"));
    window->Show();
    window->Hide();
    Game.Frame();
    // The show starts and ends without a frame in between, as there is no animation to wait for.
    EXPECT_THAT(ProbeWindow::Calls, ElementsAre("started", "ended", "change", "change", "change", "hidden"));
    EXPECT_FALSE(window);
}

TEST_F(WindowFrameworkTest, APopupAnimatesInAndOutThroughAPause) {
    Resolve<PauseService>().StartPause("test");
    const Ref<ProbeWindow> window = Open(true);
    window->Show();
    Game.Wait(0.25);
    // Half the size after 0.25 s, although the game is paused: window animations run on unscaled
    // time.
    EXPECT_NEAR(window->SceneNode().LocalScale().x, 0.5, 0.05);
    EXPECT_NEAR(On<Ui::CanvasGroup>("Probe").Alpha(), 0.5, 0.05);
    Game.Wait(0.35);
    EXPECT_EQ(window->SceneNode().LocalScale(), Vec3(1));
    // The group that served the fade is taken off when the show has ended.
    EXPECT_EQ(window->SceneNode().GetComponent<Ui::CanvasGroup>(), nullptr);

    window->Hide();
    // A popup no longer counts once its hide begins, even while it can still be seen.
    EXPECT_FALSE(Windows().IsAnyPopups());
    Game.Wait(0.2);
    EXPECT_FALSE(window);
    EXPECT_THAT(ProbeWindow::Calls, ElementsAre("started", "change", "ended", "change", "hidden", "change"));
}

TEST_F(WindowFrameworkTest, AShippedPopupIsSeenAndHeardComingAndGoingThroughAPause) {
    Resolve<PauseService>().StartPause("test");
    Resolve<RewardsWindowService>().ShowRewards(Rewards({Item("coin", 5)}), nullptr, nullptr);
    Game.Wait(0.1);
    // The upper and lower bounds together show that the card is in the middle of growing and has
    // not jumped to either end.
    const float growing = Find("RewardsWindow/Safe/Card").LocalScale().x;
    EXPECT_GT(growing, 0.1f);
    EXPECT_LT(growing, 0.9f);
    EXPECT_THAT(Heard(), testing::Contains("reward"));
    Game.Wait(0.3);
    EXPECT_EQ(Find("RewardsWindow/Safe/Card").LocalScale().x, 1);

    Play("tap RewardsWindow/Safe/Card/Close");
    EXPECT_THAT(Heard(), testing::Contains("close"));
    // The card has already begun to shrink right after the tap, but the window stays until its
    // animation is over.
    EXPECT_LT(Find("RewardsWindow/Safe/Card").LocalScale().x, 1);
    Play("within 0.5 expect-hidden RewardsWindow");
}

TEST_F(WindowFrameworkTest, AHideTakesOverFromAShowAndTakesNoMoreClicks) {
    const Ref<ProbeWindow> window = Open(true);
    window->OverrideHideAnimateTime = true;
    const auto bought = On<Ui::Button>("Buy").OnClick.Connect([] { ProbeWindow::Calls.push_back("bought"); });
    window->Show();
    Game.Wait(0.25);
    // The press falls before the hide and its release after it, so a click that was begun while
    // the window was open must not count either.
    Input::Current().Post(PointerEvent{0, PointerPhase::Down, {422, 195}});
    Game.Frame();
    window->Hide();
    // The hide goes on from the half reached by the show and does not jump to full opacity first.
    EXPECT_NEAR(On<Ui::CanvasGroup>("Probe").Alpha(), 0.5, 0.05);
    for (const PointerPhase phase : {PointerPhase::Up, PointerPhase::Down, PointerPhase::Up}) {
        Input::Current().Post(PointerEvent{0, phase, {422, 195}});
    }
    Game.Wait(0.6);
    EXPECT_FALSE(window);
    // The interrupted show never reports its end, and neither the released press nor the full
    // click after it buys anything.
    EXPECT_THAT(ProbeWindow::Calls, ElementsAre("started", "change", "hidden", "change"));
}

TEST_F(WindowFrameworkTest, AListIsHeldAtItsTopForAsLongAsTheShowLasts) {
    struct ListWindow final : UIComponent {
        bool IsPopup() const override { return true; }
    };
    Types.Add("ListWindow", &ContentObject::MakeAny<ListWindow>);
    auto& window = *Add(R"({"Components": {"ListWindow": {"ScrollRect": "List"}}, "Children": [
        {"Name": "List", "Components": {"RectTransform": {"Size": 100}, "ScrollView": {"Content": "Rows"}},
         "Children": [{"Name": "Rows", "Components": {"RectTransform": {"Anchor": "Top", "Size": [100, 400]}}}]}]})")
                        .GetComponent<ListWindow>();
    auto& list = On<Ui::ScrollView>("Added/List");
    // The window was not opened through the service, so it is given its main UI by hand.
    window.SetMain(Windows().UIMain());
    window.Show();
    // The first round falls within the show, which puts the list back to its top at 1. By the
    // second the show is over and the position of 0.25 stays.
    for (const float expected : {1.0f, 0.25f}) {
        Game.Wait(0.3);
        list.SetVerticalNormalizedPosition(0.25f);
        Game.Frame();
        EXPECT_NEAR(list.VerticalNormalizedPosition(), expected, 0.01);
    }
}

TEST_F(WindowFrameworkTest, TooltipsRiseAndEachGoesInItsOwnTime) {
    // A reference to the live list, so it shrinks as tooltips go.
    const auto& cells = Windows().UIMain().TooltipsHud->Cells(TooltipType::AllSeedsWereUsed);
    Resolve<TooltipsHudService>().ShowAllSeedsWereUsed("Carrot");
    Game.Frame();
    const float startHeight = cells.at(0)->SceneNode().Position().y;
    Game.Wait(1);
    EXPECT_GT(cells.at(0)->SceneNode().Position().y, startHeight + 5);
    // The second tooltip starts 1 s after the first, so it must still be there when the first has
    // gone.
    Resolve<TooltipsHudService>().ShowAllSeedsWereUsed("Corn");
    Play(R"(expect-text "Out of Carrot!"
            within 2 expect-no-text "Out of Carrot!"
            expect-text "Out of Corn!")");
    EXPECT_TRUE(Game.WaitUntil([&] { return cells.empty(); }, 2));
}

} // namespace
} // namespace Furrow

/*
 * Checks single widgets by setting them up from JSON, giving them values, taps or time, and
 * reading back positions, colours and texts. Many expected numbers follow from the layout in the
 * JSON or from the test screen of 844 by 390 points. Animated widgets are read both during and
 * after their movement, so the waits belong to the expectation. Some tests change the current
 * screen or the camera and then run frames, because the widgets pick up such changes while the
 * game runs.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/FormatTextRules/FormatTextRuleData.h"
#include "Common/Input/MobileJoystick.h"
#include "Common/UI/Widgets/HorizontalScroller.h"
#include "Common/UI/Widgets/SegmentedProgressBar.h"
#include "Common/UI/Widgets/SwitchToggle.h"
#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Common/Views/SetColorMaterial.h"
#include "Common/Views/ViewStagesData.h"
#include "Core/UI/UIFlyView.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;
using WidgetTest = ScreenTest;

TEST_F(WidgetTest, TheScrollerReachesItsLastItemAndNoFurther) {
    Add(R"({"Components": {"HorizontalScroller": {"Content": "Strip", "LeftButton": "Back", "RightButton": "On"}},
            "Children": [{"Name": "Strip", "Components": {"RectTransform": {}, "LayoutGroup": {"Spacing": 10}}},
                         {"Name": "Back", "Components": {"RectTransform": {"Anchor": "Left", "Size": 50}, "Button": {}}},
                         {"Name": "On", "Components": {"RectTransform": {"Anchor": "Right", "Size": 50}, "Button": {}}}]})");
    auto& scroller = On<HorizontalScroller>("Added");
    // Gathers both buttons and the strip's position, so that each check also shows that the ends
    // and the buttons agree.
    const auto state = [&] {
        return std::tuple(On<Ui::Button>("Back").Interactable(), On<Ui::RectTransform>("Strip").AnchoredPosition().x,
                          On<Ui::Button>("Added/On").Interactable());
    };
    scroller.Initialize();
    scroller.SetItemWidth(90);
    scroller.SetTotalItems(10);
    scroller.SetStartIndex(4);
    // An item takes 90 units and 10 of spacing, so index 4 puts the strip at -400.
    EXPECT_EQ(state(), std::tuple(true, -400, true));
    Play("wait 0.1\ntap Added/On");
    // Index 5 is the last start position for ten items, so the right button goes off here.
    EXPECT_EQ(state(), std::tuple(true, -500, false));
    scroller.ScrollRight();
    // An index beyond the end is held at the last start position, just like one more scroll to the
    // right.
    scroller.SetStartIndex(99);
    EXPECT_EQ(state(), std::tuple(true, -500, false));
    scroller.SetTotalItems(3);
    // Three items fit without scrolling: the strip returns to 0 and both buttons go off.
    EXPECT_EQ(state(), std::tuple(false, 0, false));
}

TEST_F(WidgetTest, BarsAndRulesShowTheirNumbers) {
    Add(R"({"Components": {"Image": {}, "Label": {}, "UI_ProgressBar": {"FillImage": ".", "ProgressText": "."}}})");
    On<UI_ProgressBar>("Added").SetContent(7.9f, 10.0f);
    EXPECT_FLOAT_EQ(On<Ui::Image>("Added").FillAmount(), 0.79f);
    // The text cuts off the fraction, while the fill above keeps it: 7.9 of 10 reads as 7 but
    // fills 0.79.
    EXPECT_TRUE(Playtest::SeesText("7/10"));
    // A maximum of 0 must give an empty bar and not the result of dividing 0 by 0.
    On<UI_ProgressBar>("Added").SetContent(0.0f, 0.0f);
    EXPECT_EQ(On<Ui::Image>("Added").FillAmount(), 0);

    EXPECT_EQ(PercentTextRuleData().GetText(0.125f), "12.5%");
    EXPECT_EQ(DefaultTextRuleData().GetText(3), "3");
}

TEST_F(WidgetTest, TheSegmentedBarFillsItsNewestSegmentsAndItsArrowFollows) {
    Add(R"({"Components": {"Label": {}, "SegmentedProgressBar": {"SegmentPrefab": "Segment", "SegmentsContainer": "Segments",
                                                                 "ArrowIndicator": "Pin", "ValueText": "."}},
            "Children": [{"Name": "Segments", "Components": {"RectTransform": {"Size": [20, 200]}}},
                         {"Name": "Pin", "Components": {"RectTransform": {"Size": 10}}}]})",
        {{"Segment", R"({"Components": {"Image": {}}})"}});
    auto& bar = On<SegmentedProgressBar>("Added");
    bar.SetMaxValue(6);
    // A second maximum replaces the first, so four segments must be left and not ten.
    bar.SetMaxValue(4);
    bar.SetValue(2);
    // Four segments in 200 units are 50 high, with centres at -75, -25, 25 and 75 from the middle.
    // The arrow sets out from the second and ends at the last.
    EXPECT_EQ(On<Ui::RectTransform>("Pin").AnchoredPosition().y, -25);
    Game.Wait(2);
    std::vector<bool> filled;
    for (const auto* image : Find("Segments").GetComponentsInChildren<Ui::Image>())
        filled.push_back(image->GetColor().R == 1);
    // Segments fill from the end of the child list, so a value of 2 colours the last two of four.
    EXPECT_THAT(filled, ElementsAre(false, false, true, true));
    EXPECT_NEAR(On<Ui::RectTransform>("Pin").AnchoredPosition().y, 75, 0.1);
    EXPECT_TRUE(Playtest::SeesText("2/4"));
}

TEST_F(WidgetTest, ASwitchTurnedBackHalfWayTakesOnlyThatShareOfItsTime) {
    Add(R"({"Components": {"Image": {}, "Toggle": {}, "SwitchToggle": {"HandleImage": "Knob", "BackgroundImage": ".",
                                                                       "AnimationTime": 2, "HandleActiveColor": "#00FF00"}},
            "Children": [{"Name": "Knob", "Components": {"RectTransform": {"Position": [-20, 0], "Size": 20}, "Image": {}}}]})");
    std::vector<bool> heard;
    // Init puts the switch on without calling back, since the list at the end starts with the tap.
    On<SwitchToggle>("Added").Init(true, [&](bool on) { heard.push_back(on); });
    auto& knob = On<Ui::RectTransform>("Knob");
    Player.Tap("Added");
    // The knob travels from 20 to -20 in 2 s, so it passes 0 halfway. The test turns it back at
    // that point.
    ASSERT_TRUE(Game.WaitUntil([&] { return knob.AnchoredPosition().x <= 0; }, 2));
    On<Ui::Toggle>("Added").SetIsOn(true);
    // Half the way is left, which takes 1 s of the 2 s: after 0.9 s the knob is still short of 20,
    // after 1.1 s it is there.
    Game.Wait(0.9);
    EXPECT_LT(knob.AnchoredPosition().x, 20);
    Game.Wait(0.2);
    EXPECT_EQ(knob.AnchoredPosition().x, 20);
    EXPECT_EQ(On<Ui::Image>("Knob").GetColor(), (Color{0, 1, 0, 1}));
    // A change made in code is reported just as a tap is.
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(WidgetTest, TheSafeAreaFollowsTheNotch) {
    auto& frame = Ui::RectTransform::Of(Add(R"({"Components": {"SafeArea": {}}})"));
    // The inset changes after the widget was added, so the widget has to notice it by itself in
    // the next frame.
    Screen::Current().InsetMin = {44, 20};
    Game.Frame();
    EXPECT_NEAR(frame.ScreenRect().Min.x, 44, 0.01);
    // The screen is 390 high, and the inset of 20 leaves 370.
    EXPECT_NEAR(frame.ScreenRect().Size.y, 370, 0.01);
}

TEST_F(WidgetTest, SelfRunningWidgetsFollowTheCameraTheScreenAndTheClock) {
    Add(R"({"Children": [
        {"Name": "Facing", "Components": {"Billboard": {}}},
        {"Name": "Upright", "Rotation": [30, 70, 20], "Components": {"MaintainHorizon": {}}},
        {"Name": "Brook", "Components": {"MeshRenderer": {}, "TextureScroll": {"ScrollSpeedY": 0}}},
        {"Name": "Wide", "Components": {"RectTransform": {"Size": 100},
                                        "AspectRatioScaler": {"ReferenceResolution": [422, 390], "IsScaleWidth": true}}}]})");
    // The drag turns the camera first, so the billboard has a new direction to follow.
    Play("drag LookPad 100 20 0.2\nwait 1");
    EXPECT_LT(Math::Angle(Find("Facing").Forward(), Render::Camera::Main()->SceneNode().Forward()), 0.5);
    // The pitch of 30 and the roll of 20 are removed, and only the turn of 70 about the vertical
    // axis stays.
    EXPECT_LT(Math::Angle(Find("Added/Upright").Rotation(), Math::FromEuler({0, 70, 0})), 0.5);
    // The screen is 844 wide against a reference of 422, so the width doubles. Only the width is
    // scaled, and the height stays 100.
    EXPECT_EQ(On<Ui::RectTransform>("Wide").Size(), Vec2(200, 100));
    EXPECT_EQ(On<Render::MeshRenderer>("Brook").Material().MainTextureOffset, Vec2(Time::Now() / 2, 0));
    // Scrolling must work on the renderer's own material, or everything drawn with the default one
    // would move along.
    EXPECT_EQ(Render::Material::Default().MainTextureOffset, Vec2());
}

TEST_F(WidgetTest, ASwipeCountsTheSameAtAnyFrameRateAndOnAnyScreen) {
    const MobileJoystick& pad = On<MobileJoystick>("LookPad");
    // Each case makes the same swipe of 200 points: in 4 or 40 frames, and in 10 frames on a
    // screen with three pixels to the point.
    for (const auto& [density, frames] : {std::pair(1, 4), std::pair(1, 40), std::pair(3, 10)}) {
        Screen::Current().Size = Vec2Int(844, 390) * density;
        Screen::Current().PixelsPerPoint = static_cast<float>(density);
        float turned = 0;
        const auto touch = [&, scale = static_cast<float>(density)](PointerPhase phase, float x) {
            Input::Current().Post(PointerEvent{0, phase, Vec2(x, 200) * scale});
            // One frame follows each event, so the axis is read once per movement and the sum
            // covers the whole swipe.
            Game.Frame();
            turned += pad.AxisValue().x;
        };
        touch(PointerPhase::Down, 300);
        // The integer division is exact for these cases, with steps of 50, 5 and 20 points, so no
        // distance is lost.
        for (int frame = 1; frame <= frames; ++frame)
            touch(PointerPhase::Move, static_cast<float>(300 + 200 * frame / frames));
        // A move to the same place adds nothing to the sum, but the pad stays pressed.
        touch(PointerPhase::Move, 500);
        EXPECT_TRUE(pad.Pressed());
        touch(PointerPhase::Up, 500);
        EXPECT_NEAR(turned, 200 * pad.Sensitivity(), 0.001);
    }
}

TEST_F(WidgetTest, FloatingTextFollowsItsPointFadesAndGoes) {
    auto& view =
        Instantiate(GameContent().LoadPrefab<UIFlyView>("Prefabs/UI/FloatingText/FloatingTexts"), &Find("UIRoot"));
    const Node& eye = Render::Camera::Main()->SceneNode();
    view.ShowHeal(eye.Position() + eye.Forward() * 5.0f, 12.7f);
    // A point straight ahead of the camera lies in the middle of the screen, at (422, 195).
    EXPECT_LT(glm::distance(On<Ui::RectTransform>("Heal").ScreenRect().Center(), Vec2(422, 195)), 1);
    Play("wait 0.75\nexpect-text +12");
    // The text has risen more than 20 above its start at 195.
    EXPECT_GT(Find("Heal").Position().y, 215);
    EXPECT_NEAR(On<Ui::CanvasGroup>("Heal").Alpha(), 0.5, 0.05);
    Game.Wait(0.4);
    // After 1.15 s the text is removed from the view, not just made transparent.
    EXPECT_EQ(view.SceneNode().ChildCount(), 0);
}

TEST_F(WidgetTest, StagesShowByTheirThresholds) {
    using Type = ViewStageActivateType;
    using Rule = ViewStageActivateRuleType;
    struct Case {
        ViewStageActivateType Type;
        ViewStageActivateRuleType Rule;
        double Current;
        std::string Shown;
    };
    ViewStagesData stages;
    stages.AutoFillingDummy = Add(R"({"Children": [{"Name": "a"}, {"Name": "b"}, {"Name": "c"}]})");
    // With a factor of 2 the absolute thresholds are 2, 4 and 6, so 3 reaches only a, and 6
    // reaches all three stages.
    stages.WeightFactor = 2;
    for (const Case& test :
         {Case{Type::Exclusive, Rule::ByRelativeValue, 2, "b"}, Case{Type::Additive, Rule::ByRelativeValue, 2, "ab"},
          Case{Type::Additive, Rule::ByRelativeValue, 0.9, ""}, Case{Type::Exclusive, Rule::ByAbsoluteValue, 3, "a"},
          Case{Type::Additive, Rule::ByAbsoluteValue, 6, "abc"}}) {
        stages.ActivateType = test.Type;
        stages.ActivateRuleType = test.Rule;
        // Filling again must replace the stages of the case before, or their letters would turn up
        // twice in the text.
        stages.AutoFill();
        const int highest = ViewHelper::UpdateView(stages, test.Current, 3);
        std::string shown;
        for (const ViewStageData& stage : stages.StageDatas)
            shown += stage.View->ActiveSelf() ? stage.View->Name() : "";
        EXPECT_EQ(shown, test.Shown);
        // The result is the index of the last stage shown, so "ab" gives 1, and -1 stands for
        // none.
        EXPECT_EQ(highest, shown.empty() ? -1 : shown.back() - 'a');
    }
}

TEST_F(WidgetTest, ATintReachesNestedEntitiesSparesOutlinesAndComesOff) {
    Node& root = Add(R"({"Components": {"MeshRenderer": {}}, "Children": [
        {"Name": "Nested", "Active": false, "Components": {"MeshRenderer": {"Material": {"ColorProperty": "Color"}}}},
        {"Components": {"MeshRenderer": {"Material": "OutlineFill"}}}]})",
                     {{"OutlineFill", R"({"Type": "Material"})"}});
    // The child is registered as an entity of its own before its parent, so the tint on the root
    // has to cross from one entity to the other.
    EcsFactory::RegisterInEcs(root.Child(0), Resolve<Ecs::World>());
    const PackedEntity entity = EcsFactory::RegisterInEcs(root, Resolve<Ecs::World>());
    const auto tintedAfterAFrame = [&] {
        Game.Frame();
        std::vector<bool> tinted;
        // The nested node is inactive, so it must be asked for explicitly.
        for (const auto* renderer : root.GetComponentsInChildren<Render::MeshRenderer>(Inactive::Include)) {
            tinted.push_back(
                renderer->GetPropertyBlock().GetColor(renderer->SharedMaterial().ColorProperty).has_value());
        }
        return tinted;
    };
    entity.GetOrCreate<SetColorMaterial>();
    entity.GetOrCreate<SetColorMaterialRequest>();
    EXPECT_THAT(tintedAfterAFrame(), ElementsAre(true, true, false));
    // Both requests are made in the same frame, and the return has to win over the new tint.
    entity.GetOrCreate<SetColorMaterialRequest>();
    entity.GetOrCreate<ReturnColorMaterialRequest>();
    EXPECT_THAT(tintedAfterAFrame(), ElementsAre(false, false, false));
    // Requests last for one frame and are taken off the entity once they are handled.
    EXPECT_FALSE(entity.Has<SetColorMaterialRequest>() || entity.Has<ReturnColorMaterialRequest>());
}

} // namespace
} // namespace Furrow

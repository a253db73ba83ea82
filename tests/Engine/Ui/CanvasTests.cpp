/*
 * Builds canvases from JSON and checks their layout, text, input, draw list and sprite pixels.
 * Show places the given nodes on a canvas, sets the screen to 844 by 390 and runs a frame; Touch,
 * Tap and Type post input and run frames, so the outcome can be read straight afterwards. Box
 * gives a node's rectangle with Y counted from the bottom, and the buttons passed to Record add
 * their names to one shared list of clicks. Many expected numbers follow from the screen size,
 * whose middle is (422, 195).
 */
#include <gmock/gmock.h>

#include "Engine/Application/EngineTypes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasDrawList.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/SpriteRaster.h"

namespace Furrow::Ui {
namespace {

using testing::ElementsAre;

/// A canvas on a phone held sideways, where a unit is a pixel.
class CanvasTest : public testing::Test {
protected:
    // The children are pasted in as JSON objects with commas between them, and they can use the
    // "Row" template. The screen gets its size before the nodes are made, and the frame at the end
    // gives them their first layout.
    void Show(const std::string& children) {
        TypeRegistry types;
        RegisterEngineTypes(types);
        const ContentFiles files{
            {"Screen", R"({"Components": {"Canvas": {}}, "Children": [)" + children + "]}"},
            {"Row",
             R"({"Components": {"RectTransform": {"Size": [200, 50]}, "Button": {}, "Label": {"Text": "Row"}}})"},
            {"Sprites/Icons/ring", R"({"Type": "Sprite", "Shapes": [{"Color": "#FF0000"},
                {"Size": 50, "Erase": true}, {"Shape": "Box", "At": [50, 5], "Size": 10, "Color": "#0000FF"}]})"}};
        _content = std::make_unique<Resources>(std::move(types), files);
        _content->UseInThisRun();
        _runtime.Screen.Size = {844, 390};
        _root = Instantiate(_content->LoadPrefab("Screen"));
        Wait();
    }

    void Wait(int frames = 1) {
        while (frames-- > 0) _runtime.RunFrame(1.0 / 60);
    }
    // Each event gets a frame of its own, so a tap takes two frames. The finger number tells
    // touches apart that are down together.
    void Touch(PointerPhase phase, Vec2 at, int finger = 0) {
        _runtime.Input.Post(PointerEvent{finger, phase, at});
        Wait();
    }
    void Tap(Vec2 at) {
        Touch(PointerPhase::Down, at);
        Touch(PointerPhase::Up, at);
    }
    // Both events arrive in the same frame, so a key pressed and released within one frame has to
    // count as a click.
    void Type(Key key) {
        _runtime.Input.Post(KeyEvent{key, true});
        _runtime.Input.Post(KeyEvent{key, false});
        Wait();
    }

    // Inactive nodes are found too, which lets a test switch one on again. If several nodes share
    // the name, the first is taken, and at least one must exist.
    Node& At(std::string_view name) const { return *_root->FindByPathEnd(name, Inactive::Include).at(0); }
    template <class T>
    T& Get(std::string_view name) const {
        return *At(name).GetComponent<T>();
    }
    /// Left, bottom, width and height, to the pixel.
    std::vector<int> Box(std::string_view name) const {
        const Rect rect = RectTransform::Of(At(name)).ScreenRect();
        return {Math::RoundToInt(rect.Min.x), Math::RoundToInt(rect.Min.y), Math::RoundToInt(rect.Size.x),
                Math::RoundToInt(rect.Size.y)};
    }
    // Call this after Show, since the button must exist. The name is copied into the handler,
    // which outlives the call.
    void Record(const std::string& name) {
        _subscriptions += Get<Button>(name).OnClick.Connect([this, name] { _clicks.push_back(name); });
    }

    // Members are destroyed from the last to the first: the subscriptions go before the runtime,
    // and the content goes last.
    std::unique_ptr<Resources> _content;
    Runtime _runtime;
    Ref<Node> _root;
    std::vector<std::string> _clicks;
    Subscriptions _subscriptions;
};

TEST_F(CanvasTest, AUnitIsNeverUnderAPointOnTheScreensWeShipFor) {
    for (const float density : {1.0f, 3.0f}) {
        for (const Vec2& points : {Vec2(844, 390), Vec2(1280, 720), Vec2(1024, 768), Vec2(390, 844)}) {
            _runtime.Screen.Size = Vec2Int(points * density);
            _runtime.Screen.PixelsPerPoint = density;
            const Vec2 units = points * density / PixelsPerUnit();
            // The lower limit rises to 1.1 on the wide screens, while the canvas must stay at
            // least 844 by 390 units. At 1024 by 768 points that leaves a narrow band, as 1024 /
            // 844 is about 1.21. Density multiplies both sides and must not change the outcome.
            EXPECT_GE(PixelsPerUnit(), density * (points.x > 1000 ? 1.1f : 1.0f));
            EXPECT_GE(std::max(units.x, units.y), 844);
            EXPECT_GE(std::min(units.x, units.y), 390);
        }
    }
}

TEST_F(CanvasTest, AnchorsFollowTheScreenAndItsTurning) {
    Show(R"(
        {"Name": "Corner", "Components": {"RectTransform": {"Anchor": "TopRight", "Position": [-10, -20], "Size": 50,
                                                            "Upright": {"Anchor": "BottomLeft", "Position": 5}}}},
        {"Name": "Card", "Components": {"RectTransform": {"Margin": [10, 20], "MaxSize": [600, 0]}},
         "Children": [{"Name": "Bare"}]})");
    // The right edge is 10 from the screen's right and the top 20 below its top: 844 - 10 - 50 =
    // 784 and 390 - 20 - 50 = 320.
    EXPECT_THAT(Box("Corner"), ElementsAre(784, 320, 50, 50));
    // The margins leave 824 by 350. MaxSize cuts the width to 600 and centres it, so the left edge
    // is 10 + 224 / 2 = 122, while its zero leaves the height unlimited. Bare has no RectTransform
    // and fills its parent.
    EXPECT_THAT(Box("Bare"), ElementsAre(122, 20, 600, 350));

    _runtime.Screen.Size = {390, 844};
    Wait();
    // On an upright screen the values under Upright replace the others.
    EXPECT_THAT(Box("Corner"), ElementsAre(5, 5, 50, 50));
    EXPECT_THAT(Box("Bare"), ElementsAre(10, 20, 370, 804));
}

TEST_F(CanvasTest, ANodeThatCodeHasMovedStaysPutThroughTheNextLayout) {
    Show(R"({"Name": "Old", "Template": "Row"})");
    // Positions set by code mean the centre here, so a row of 200 by 50 at (100, 25) touches the
    // bottom left corner. The layout keeps it by turning the position into an offset from the
    // anchor in the middle: 100 - 422 = -322 and 25 - 195 = -170.
    At("Old").SetPosition({100, 25, 0});
    Instantiate(_content->LoadPrefab("Row"), Vec3(300, 125, 0), Quat(), _root.Get());
    Wait();
    EXPECT_THAT(Box("Old"), ElementsAre(0, 0, 200, 50));
    EXPECT_EQ(RectTransform::Of(At("Old")).AnchoredPosition(), Vec2(-322, -170));
    EXPECT_THAT(Box("Row"), ElementsAre(200, 100, 200, 50));
}

TEST_F(CanvasTest, AGridWrapsGrowsAndFollowsItsChildren) {
    Show(R"({"Name": "Grid", "Components": {
        "RectTransform": {"Anchor": "BottomLeft", "Size": [440, 0], "Fit": "Height"},
        "LayoutGroup": {"Flow": "Grid", "Spacing": 10, "Padding": 5, "Align": "TopLeft"}},
        "Children": [{"Name": "A", "Template": "Row"}, {"Name": "B", "Template": "Row"}, {"Name": "C", "Template": "Row"}]})");
    // The padding leaves 430 of the width, enough for two rows of 200 with 10 between them but not
    // for three. Two lines need 5 + 50 + 10 + 50 + 5 = 120 in height.
    EXPECT_THAT(Box("Grid"), ElementsAre(0, 0, 440, 120));
    EXPECT_THAT(Box("B"), ElementsAre(215, 65, 200, 50));
    EXPECT_THAT(Box("C"), ElementsAre(5, 5, 200, 50));

    // The new rectangles are read without a frame in between, so reading one has to bring the
    // layout up to date.
    At("C").SetSiblingIndex(0);
    EXPECT_THAT(Box("C"), ElementsAre(5, 65, 200, 50));
    At("A").SetActive(false);
    EXPECT_THAT(Box("Grid"), ElementsAre(0, 0, 440, 60));
    At("C").Destroy();
    // A destroyed node keeps its place until the frame ends, unlike one that is deactivated, so
    // here a frame is needed.
    Wait();
    EXPECT_THAT(Box("B"), ElementsAre(5, 5, 200, 50));
}

TEST_F(CanvasTest, FlexibleChildrenShareWhatIsLeft) {
    Show(R"({"Components": {"LayoutGroup": {"Stretch": true}}, "Children": [
        {"Name": "Fixed", "Components": {"RectTransform": {"Size": 44}}},
        {"Name": "One", "Components": {"LayoutElement": {"FlexibleWidth": 1}}},
        {"Name": "Three", "Components": {"LayoutElement": {"FlexibleWidth": 3}}}]})");
    // After the fixed 44, 800 is left and is shared one to three: 200 and 600.
    EXPECT_THAT(Box("One"), ElementsAre(44, 0, 200, 390));
    EXPECT_THAT(Box("Three"), ElementsAre(244, 0, 600, 390));
}

TEST_F(CanvasTest, TextWrapsGrowsItsRectangleAndShrinksWhereItCannot) {
    Show(R"(
        {"Name": "Wraps", "Components": {"RectTransform": {"Size": [100, 0], "Fit": "Height"},
                                         "Label": {"Text": "carrot", "FontSize": 20, "Wrap": true}}},
        {"Name": "Shrinks", "Components": {"RectTransform": {"Size": [100, 30]},
                                           "Label": {"Text": "carrot", "FontSize": 20, "MinFontSize": 8}}})");
    // One line at a font size of 20 is 24 high, so the three lines below need 72.
    EXPECT_EQ(Box("Wraps")[3], 24);
    Get<Label>("Wraps").SetText("carrot carrot<br>pea");
    EXPECT_EQ(Box("Wraps")[3], 72);
    EXPECT_THAT(Get<Label>("Wraps").Lines(), ElementsAre("carrot", "carrot", "pea"));

    Label& label = Get<Label>("Shrinks");
    EXPECT_EQ(label.FittedFontSize(), 20);
    label.SetText("carrot and cabbage");
    // PreferredWidth is measured at the full size of 20, so it is scaled to the fitted size before
    // the comparison. Below 90 the text would have shrunk more than it needs to; above 100 it
    // would stick out.
    EXPECT_THAT(label.PreferredWidth() * label.FittedFontSize() / 20,
                testing::AllOf(testing::Gt(90), testing::Le(100)));
    label.SetText(std::string(100, 'w'));
    // A hundred letters don't fit at any allowed size, and the minimum wins over the width.
    EXPECT_EQ(label.FittedFontSize(), 8);
}

TEST_F(CanvasTest, TagsAreReadAndAnythingElseIsText) {
    Show(R"({"Template": "Row"})");
    Log::Capture log;
    // A stray closing tag vanishes, while a colour that isn't written in hex stays as text. Whole
    // UTF-8 characters pass unchanged; a lone continuation byte and a character that is cut short
    // each become one question mark.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite name="ring"> <color=#FF0000FF>5</color>/9)", " 5/9"},
        {"1 < 2 > 0 <color=red></color><", "1 < 2 > 0 <color=red><"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"\x80 cut \xE2\x82", "? cut ?"},
        {R"(<sprite name="lost"><sprite name="lost">!)", "!"},
    };
    for (const auto& [text, plain] : cases) {
        Get<Label>("Row").SetText(text);
        EXPECT_THAT(VisibleTexts(), ElementsAre(plain));
    }
    // The missing sprite is named twice in the text but is reported once.
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("lost")));
}

TEST_F(CanvasTest, FingersAndKeysReachOnlyWhatLiesOnTop) {
    Show(R"(
        {"Name": "Under", "Template": "Row", "Components": {"Button": {"Key": "E"}, "Canvas": {"SortingOrder": 1}}},
        {"Name": "Cover", "Components": {"Image": {"Blocks": true}, "CanvasGroup": {}}})");
    Record("Under");
    // Taps the middle of the screen and presses E, then counts the clicks: 0 means that neither
    // got through, and 2 that both did.
    const auto clicksOfTapAndKey = [&] {
        _clicks.clear();
        Tap({422, 195});
        Type(Key::E);
        return _clicks.size();
    };
    // Cover comes later in the tree and so lies on top. Under's SortingOrder has no effect until
    // overriding is switched on, and Cover stops the key as well as the finger.
    EXPECT_EQ(clicksOfTapAndKey(), 0u);
    Get<Canvas>("Under").SetOverrideSorting(true);
    EXPECT_EQ(clicksOfTapAndKey(), 2u);
    Get<Canvas>("Under").SetOverrideSorting(false);
    // With its pointers off, Cover also lets the key through.
    Get<CanvasGroup>("Cover").SetTakesPointers(false);
    EXPECT_EQ(clicksOfTapAndKey(), 2u);
    Get<Button>("Under").SetInteractable(false);
    EXPECT_EQ(clicksOfTapAndKey(), 0u);
}

TEST_F(CanvasTest, APressThatLeavesIsCancelledOrLosesItsButtonIsNoClick) {
    Show(R"({"Template": "Row"})");
    Record("Row");
    const Vec2 middle(422, 195);
    // Ways for a press to end without a click: release outside the button, cancellation, and a
    // button that is switched off under the finger. In the last case the button is active again
    // when the finger lifts over it, but the old press must not come back to life.
    const std::function<void()> endings[] = {
        [&] {
            Touch(PointerPhase::Up, {10, 10});
        },
        [&] { Touch(PointerPhase::Cancel, middle); },
        [&] {
            At("Row").SetActive(false);
            Wait();
            EXPECT_FALSE(Get<Button>("Row").IsHeld());
            At("Row").SetActive(true);
            Touch(PointerPhase::Up, middle);
        },
    };
    for (const auto& end : endings) {
        Touch(PointerPhase::Down, middle);
        EXPECT_TRUE(Get<Button>("Row").IsHeld());
        end();
        EXPECT_FALSE(Get<Button>("Row").IsHeld());
    }
    EXPECT_THAT(_clicks, ElementsAre());
}

TEST_F(CanvasTest, AKeyThatIsHeldWhenThePlayerLeavesIsNoClick) {
    Show(R"({"Template": "Row", "Components": {"Button": {"Key": "E"}}})");
    Record("Row");
    Runtime& runtime = Runtime::Current();
    for (const bool byPausing : {false, true}) {
        // Gives back the focus that the first pass took away, so that the second pass can press
        // the key again.
        runtime.SetFocused(true);
        runtime.Input.Post(KeyEvent{Key::E, true});
        Wait();
        EXPECT_TRUE(Get<Button>("Row").IsHeld());
        byPausing ? runtime.SetPaused(true) : runtime.SetFocused(false);
        // No frame runs in between: the button lets go as soon as focus is lost or the game
        // pauses.
        EXPECT_FALSE(Get<Button>("Row").IsHeld());
    }
    EXPECT_TRUE(_clicks.empty());
}

TEST_F(CanvasTest, EachFingerKeepsItsOwnControl) {
    Show(R"({"Template": "Row"}, {"Name": "Stick", "Components": {
        "RectTransform": {"Anchor": "BottomLeft", "Size": 200}, "Joystick": {"Range": 50}}})");
    Record("Row");
    const Joystick& stick = Get<Joystick>("Stick");
    Touch(PointerPhase::Down, {100, 100}, 1);
    // The stick's centre is at (100, 100) and its range is 50, so 25 upwards gives half.
    Touch(PointerPhase::Move, {100, 125}, 1);
    Tap({422, 195});
    // This tap lands on the stick, which finger 1 already holds, and must neither move nor release
    // it.
    Tap({20, 20});
    EXPECT_THAT(_clicks, ElementsAre("Row"));
    EXPECT_TRUE(stick.Pressed());
    EXPECT_EQ(stick.Direction(), Vec2(0, 0.5f));
    // The finger is now far outside the stick's rectangle but still steers it, and the direction
    // is limited to a length of one.
    Touch(PointerPhase::Move, {600, 100}, 1);
    EXPECT_EQ(stick.Direction(), Vec2(1, 0));
    Touch(PointerPhase::Up, {600, 100}, 1);
    EXPECT_FALSE(stick.Pressed());
    EXPECT_EQ(stick.Direction(), Vec2());
}

TEST_F(CanvasTest, AListTakesOverADragCoastsAndComesToRestInsideItsEnds) {
    Show(R"({"Name": "List", "Components": {
        "RectTransform": {"Anchor": "BottomLeft", "Size": [200, 100]}, "ScrollView": {"Content": "Rows"}},
        "Children": [{"Name": "Rows", "Components": {"RectTransform": {"Fit": "Both"}, "LayoutGroup": {"Flow": "Column"}},
            "Children": [{"Name": "First", "Template": "Row"}, {"Template": "Row"}, {"Template": "Row"},
                         {"Name": "Last", "Template": "Row", "Components": {"Label": {"Text": "Last"}}}]}]})");
    Record("First");
    Record("Last");
    // The four rows are 200 high in a window of 100. The list starts at its top, so the last row
    // lies below the window and isn't among the visible texts.
    EXPECT_THAT(Box("First"), ElementsAre(0, 50, 200, 50));
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Last")));

    // The press starts on the First button, but the movement becomes a drag of the list, so its
    // release is no click.
    Touch(PointerPhase::Down, {100, 55});
    for (const float y : {70.0f, 85.0f, 99.0f}) Touch(PointerPhase::Move, {100, y});
    Touch(PointerPhase::Up, {100, 99});
    Wait(120);
    EXPECT_FALSE(Get<ScrollView>("List").IsMoving());
    // The finger moved 44 upwards and the end is 100 away, so the rest comes from coasting, which
    // stops exactly at the end.
    EXPECT_THAT(Box("Last"), ElementsAre(0, 0, 200, 50));

    // First has been scrolled out above the window, and a tap on its place out there must not
    // reach it.
    Tap(RectTransform::Of(At("First")).ScreenRect().Center());
    Tap({100, 25});
    EXPECT_THAT(_clicks, ElementsAre("Last"));
}

TEST_F(CanvasTest, ThePictureIsBuiltAgainOnlyWhenItChanges) {
    // Gives an empty place for any sprite, which is enough here because only quads and changes are
    // counted.
    struct NoAtlas final : ISpriteAtlas {
        Rect Find(const Sprite&) override { return {}; }
    } atlas;
    Show(R"({"Name": "Group", "Components": {"CanvasGroup": {}}, "Children": [
        {"Name": "Bar", "Components": {"RectTransform": {"Size": 100}, "Image": {"Color": "#FFFFFF"}}}, {"Template": "Row"}]})");
    CanvasDrawList list(CanvasSpace::Screen);
    EXPECT_TRUE(list.Refresh(atlas));
    // The changes build on one another, so their order matters. "Rows" makes four quads and Bar a
    // fifth. With its fill at 0 Bar drops out and stays out, which is why full alpha later brings
    // back 4, and hiding Row leaves none.
    const std::pair<std::function<void()>, int> quadsAfterChanges[] = {
        {[&] { Get<Label>("Row").SetText("Rows"); }, 5},
        {[&] { At("Group").SetLocalScale(Vec3(2)); }, 5},
        {[&] { At("Group").SetLocalScale(Vec3(1)); }, 5},
        {[&] { Get<Image>("Bar").SetFillAmount(0); }, 4},
        {[&] { Get<CanvasGroup>("Group").SetAlpha(0); }, 0},
        {[&] { Get<CanvasGroup>("Group").SetAlpha(1); }, 4},
        {[&] { At("Row").SetActive(false); }, 0},
    };
    for (const auto& [change, quads] : quadsAfterChanges) {
        change();
        Wait();
        EXPECT_TRUE(list.Refresh(atlas));
        EXPECT_EQ(list.QuadCount(), quads);
        // Setting the same value again must not cause another build.
        change();
        Wait();
        EXPECT_FALSE(list.Refresh(atlas));
    }
}

TEST_F(CanvasTest, FlatShapesStackCutOutAndHaveTheirTopAtTheTop) {
    Show("");
    const auto pixels = RasterizeShapes(*_content->Load<Sprite>("Sprites/Icons/ring"), 20, 0);
    // Pixels take four bytes each, in rows of 20.
    const auto at = [&](std::size_t x, std::size_t y) { return std::span(pixels).subspan((y * 20 + x) * 4, 4); };
    EXPECT_THAT(at(10, 2), ElementsAre(255, 0, 0, 255));
    // Shapes measure Y down from the top, while the rows of pixels run from the bottom up. The
    // blue box at Y 5 of 100 therefore lands in the last row, 19.
    EXPECT_THAT(at(10, 19), ElementsAre(0, 0, 255, 255));
    // The erasing shape leaves the middle fully transparent instead of painting over it.
    EXPECT_THAT(at(10, 10), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(at(0, 0), ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace Furrow::Ui

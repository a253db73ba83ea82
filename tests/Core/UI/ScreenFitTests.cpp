#include <set>

#include <fmt/ranges.h>

#include "Common/Ads/AdsService.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Save/SaveService.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductsFactory.h"
#include "Core/Interactions/Carrying/CarryService.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/UI/UnsavedFarmLine.h"
#include "Engine/Content/Resources.h"
#include "Engine/Services/Unkept.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

struct Device {
    const char* Name;
    Vec2Int Size;
    Vec2 InsetMin;
    Vec2 InsetMax;
};

/// Pixels. Apart from the least size, a finger needs room between controls, and the thumb that rests on the big
/// button more, for a stray tap on Move lifts what is aimed at.
constexpr float LeastSide = 44;
constexpr float LeastGap = 4;
constexpr float GapAroundInteract = 24;
constexpr float LeastFontSize = 12;
/// The line that says the farm is not being saved lies over the game, so it must stay short.
constexpr std::size_t MostUnsavedLines = 3;

/// Points on the screen, for a rule given in points. A window with less room than the HUD needs has it all shrunk
/// below a point a unit, and there the rule holds in units.
float Points(float points) { return points * std::min(Ui::PixelsPerUnit() / Screen::Current().PixelsPerPoint, 1.0f); }

Rect Shrunk(const Rect& rect, float by) { return {rect.Min + by, rect.Size - 2 * by}; }
std::string Describe(const Rect& rect) {
    return fmt::format("[{}, {}, {}, {}]", rect.Min.x, rect.Min.y, rect.Size.x, rect.Size.y);
}
float Distance(const Rect& one, const Rect& other) {
    const Vec2 apart = glm::max(glm::max(one.Min - other.Max(), other.Min - one.Max()), Vec2(0));
    return glm::length(apart);
}
bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.Min) && outer.Contains(inner.Max()); }

/// Walks through every screen of the game, and checks that fingers can use it and eyes can read it. Every save
/// fails, so that each screen also has the line that says so, which must leave every control beneath it in sight
/// and read well for every reason that a store can give.
class ScreenFitTest : public GameTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        Store.FailWrites = true;
        Game.Start({.Platform = {.Cheats = true}, .Size = GetParam().Size});
        Screen::Current().InsetMin = GetParam().InsetMin;
        Screen::Current().InsetMax = GetParam().InsetMax;
        EXPECT_FALSE(Resolve<SaveService>().SaveGameState());
    }

    void TearDown() override {
        Game.Quit();
        std::erase_if(Logged.Errors, [](const std::string& error) { return error.starts_with("Could not write"); });
        GameTest::TearDown();
    }

    void Visit(std::string_view script) {
        SCOPED_TRACE(script);
        Play(script);
        Game.Wait(0.7);
        const std::vector<Ui::ControlInfo> reachable = CheckControls();
        CheckLabels();
        for (const char* why : Services::Unkept::All) {
            SCOPED_TRACE(why);
            ShowUnsaved(why);
            CheckUnsavedLine(reachable);
        }
        ShowUnsaved(Store.WhyNotKept());
    }

private:
    static Rect Visible(const Ui::ControlInfo& control) {
        const auto& all = Ui::CanvasSystem::Current().Collect(Ui::CanvasSpace::Screen);
        const auto placed = std::find_if(all.begin(), all.end(), [&](const Ui::PlacedElement& element) {
            return &element.Frame->SceneNode() == control.Node;
        });
        const Vec2 min = glm::max(control.Rect.Min, placed->Style.Clip.Min);
        return {min, glm::min(control.Rect.Max(), placed->Style.Clip.Max()) - min};
    }

    static bool IsCheat(const Ui::ControlInfo& control) { return control.Node->Path().starts_with("CheatCanvas/"); }

    /// Where a node's first element comes in the order of drawing.
    static std::ptrdiff_t DrawnAt(const Node& node) {
        const auto& all = Ui::CanvasSystem::Current().Collect(Ui::CanvasSpace::Screen);
        return std::find_if(all.begin(), all.end(),
                            [&](const Ui::PlacedElement& element) { return &element.Frame->SceneNode() == &node; }) -
               all.begin();
    }

    void ShowUnsaved(const std::optional<std::string>& why) {
        Find("UnsavedFarmLine").GetComponent<UnsavedFarmLine>()->Show(why);
        Game.Frame();
    }

    /// Gives the controls that a finger can reach.
    static std::vector<Ui::ControlInfo> CheckControls() {
        const Screen& screen = Screen::Current();
        std::vector<Ui::ControlInfo> reachable;
        for (Ui::ControlInfo control : Ui::Controls()) {
            const bool isBackdrop = control.Rect.Size.x >= screen.SafeArea().Size.x - 1;
            if (isBackdrop || Ui::HitTest(control.Rect.Center()) != control.Node) continue;
            const std::string path = control.Node->Path();
            EXPECT_GE(std::min(control.Rect.Size.x, control.Rect.Size.y), Points(LeastSide) - 0.01f)
                << path << " is too small";
            control.Rect = Shrunk(Visible(control), 0.5f);
            EXPECT_TRUE(Holds(screen.SafeArea(), control.Rect)) << path << " leaves the safe area";
            for (const Ui::ControlInfo& earlier : reachable) {
                // The cheats are for developers, and may lie over what a player touches.
                if (control.Node->IsUnder(*earlier.Node) || IsCheat(control) || IsCheat(earlier)) continue;
                const std::set<std::string> pair{control.Node->Name(), earlier.Node->Name()};
                const float least = pair == std::set<std::string>{"Interact", "MoveObject"} ? Points(GapAroundInteract)
                                                                                            : Points(LeastGap);
                EXPECT_GE(Distance(control.Rect, earlier.Rect) + 1, least)
                    << path << " is too near " << earlier.Node->Path() << ": " << Describe(control.Rect) << " and "
                    << Describe(earlier.Rect);
            }
            reachable.push_back(control);
        }
        EXPECT_FALSE(reachable.empty());
        return reachable;
    }

    /// The line keeps to a few lines, its first words stay whole on the first, and it covers no control of the HUD.
    static void CheckUnsavedLine(const std::vector<Ui::ControlInfo>& reachable) {
        Node& card = Find("UnsavedFarmLine/Card");
        const Ui::Label& label = *Find("UnsavedFarmLine/Card/Text").GetComponent<Ui::Label>();
        const std::vector<std::string> lines = label.Lines();
        const std::string plain = label.PlainText();
        EXPECT_LE(lines.size(), MostUnsavedLines) << fmt::format("{}", fmt::join(lines, " / "));
        EXPECT_EQ(lines.at(0), plain.substr(0, plain.find('\n'))) << fmt::format("{}", fmt::join(lines, " / "));
        const Rect rect = Ui::RectTransform::Of(card).LaidOutScreenRect();
        for (const Ui::ControlInfo& control : reachable) {
            if (DrawnAt(*control.Node) > DrawnAt(card)) continue;
            EXPECT_GT(Distance(control.Rect, rect), 0)
                << "the unsaved line covers " << control.Node->Path() << ": " << Describe(rect);
        }
    }

    static void CheckLabels() {
        for (const Ui::PlacedElement& placed : Ui::CanvasSystem::Current().Collect(Ui::CanvasSpace::Screen)) {
            const auto* label = dynamic_cast<const Ui::Label*>(placed.Element);
            // Those that are scrolled out of sight count too.
            if (!label || label->Text().empty() || placed.Style.Alpha <= 0) continue;
            const std::string what = label->SceneNode().Path() + ": " + label->Text();
            EXPECT_TRUE(label->Fits()) << what << " spills";
        }
        for (const Ui::LabelInfo& label : Ui::VisibleLabels()) {
            EXPECT_TRUE(label.InWorld || label.Size >= Points(LeastFontSize) - 0.01f)
                << label.Node->Path() << ": " << label.Text << " is too small to read: " << label.Size << " pixels";
        }
    }
};

TEST_P(ScreenFitTest, EveryScreenFits) {
    Visit("wait 0.1");
    Resolve<InterstitialAdsService>().ShowInterstitialIfPossible({});
    Visit("within 1 expect-text \"full-screen ad\"\nexpect-no-text \"Drag to look around\"");
    Visit("tap Close\nwithin 1 expect-text \"Drag to look around\"");
    Visit("walk-to Bed1");
    Visit("walk-to Bed4\ntap PickItem");
    Visit("tap Close\ntap Build");
    Visit("tap Close\nwait 0.3\ntap TopUp");
    Visit("tap ad_coins/Buy");
    Visit("tap Ok\nwait 2");
    Visit("close-popups\ntap TopUp\ntap starter_pack/Buy");
    Visit("tap Ok\nwait 2");
    Visit("close-popups\ntap Cheats");
    Visit("tap Coins\ntap Seeds\ntap Exp\ntap Close\nwait 3");
    Visit("close-popups\nwalk-to Bed4\ntap PickItem");
    Visit("tap Close\nwalk-to SeedShop\ntap Interact");
    Visit("tap Close\nwait 0.3\ntap Build");
    Visit("tap garden_bed/Buy");
}

TEST_P(ScreenFitTest, TheBagFitsEmptyAndFull) {
    Play("walk-to Bed4\nhold Interact 0.3\nwait 1.5\nwalk-to Bed5\nhold Interact 0.3\nwait 1.5");
    Visit("tap Bag\nwithin 1 expect-text \"Nothing here yet\"");
    Play("tap Close\ntap Cheats\ntap Seeds\ntap Close");
    auto& inventory = Resolve<CharacterGameInventoryService>();
    for (const ProductConfig* product : GameContent().LoadAll<ProductConfig>("Items/Products")) {
        inventory.AddSaveInventoryRequest({product, 1234});
        inventory.AddTemporaryInventoryRequest({product, 1234});
    }
    Visit("wait 2\ntap Bag\nwithin 1 expect-text Raspberry");
}

TEST_P(ScreenFitTest, AProductInHandCanBeDropped) {
    const auto* carrot = GameContent().Load<ProductConfig>("Items/Products/carrot");
    Resolve<CharacterGameInventoryService>().AddTemporaryInventoryRequest({carrot, 1});
    const PackedEntity farmer = Resolve<CharacterProvider>().Entity();
    Resolve<CarryService>().TrySetNewCarryable(
        farmer, Resolve<ProductsFactory>().Create(*carrot, *farmer.Get<Carrier>().ProductDummy));
    Visit("within 1 expect-visible Drop");
}

TEST_P(ScreenFitTest, EveryLevelsWindowFitsAndSoDoTheShopsWithAllUnlocked) {
    for (const auto& step : GameContent().Load<LevelsConfig>("Settings/LevelsConfig")->LevelDatas) {
        Resolve<ProxyLevelService>().GiveExp(step.RequireExp, true, true);
        Visit("within 8 expect-visible Body/Close");
        Play("close-popups");
    }
    Visit("tap Build");
    Visit("tap Close\nwait 2\nwalk-to SeedShop\ntap Interact\nwait 0.3\nexpect-no-text Unlock");
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenFitTest,
                         testing::Values(Device{"Phone", {844, 390}}, Device{"SmallPhone", {667, 375}},
                                         Device{"Upright", {390, 844}}, Device{"Desktop", {1280, 720}},
                                         Device{"Tablet", {1024, 768}}, Device{"SmallWindow", {640, 400}},
                                         Device{"Notched", {844, 390}, {47, 21}, {47, 0}},
                                         Device{"NotchedUpright", {390, 844}, {0, 34}, {0, 47}}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Furrow

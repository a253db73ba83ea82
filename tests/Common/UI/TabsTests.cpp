/*
 * Builds a small tab bar from JSON and plays the part of its owner. A tap only leaves a request in
 * the bar, and the panel changes when the owner passes that request to TryShowNewPanel, which may
 * refuse it. The steps build on each other, since what Back opens depends on the panels shown
 * before.
 */
#include "Common/UI/Navigation/BaseNavigationHud.h"

#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

enum class TestTab { None, Farm, Shop, Barn };
class TestTabsHud final : public BaseNavigationHud<TestTab> {};
class TestTabButton final : public BaseNavigationButton<TestTab> {};
class TestTabPanel final : public BaseNavigationPanel<TestTab> {};

using TabsTest = ScreenTest;

TEST_F(TabsTest, ButtonsOnlyAskAndTheOwnerShowsUnlockedPanelsAndGoesBack) {
    Types.Add<TestTabsHud, TestTabButton, TestTabPanel>();
    // The null entries check that gaps in both lists are passed over. Farm has a panel but no
    // button.
    Add(R"({"Components": {"LayoutGroup": {"Stretch": true}, "TestTabsHud": {
                "Panels": ["FarmPage", "ShopPage", null, "BarnPage"], "Buttons": ["ShopTab", null, "BarnTab"],
                "OpenPreviousMainPanelButton": "Back"}},
            "Children": [
                {"Name": "FarmPage", "Components": {"TestTabPanel": {"PanelType": "Farm"}}},
                {"Name": "ShopPage", "Components": {"TestTabPanel": {"PanelType": "Shop"}}},
                {"Name": "BarnPage", "Components": {"TestTabPanel": {"PanelType": "Barn"}}},
                {"Name": "ShopTab", "Template": "Tab", "Components": {"TestTabButton": {"PanelType": "Shop"}}},
                {"Name": "BarnTab", "Template": "Tab", "Components": {"TestTabButton": {"PanelType": "Barn"}}},
                {"Name": "Back", "Components": {"RectTransform": {"Size": 44}, "Button": {}}}]})",
        {{"Tab", R"({"Components": {"Button": {}, "LayoutElement": {"FlexibleWidth": 1}, "TestTabButton": {
                         "OpenPanelButton": ".", "LayoutElement": ".", "LockViews": ["Lock"], "Notification": "Badge"}},
                     "Children": [{"Name": "Lock"}, {"Name": "Badge"}]})"}});
    auto& hud = On<TestTabsHud>("Added");
    // Before Init the bar refuses to show a panel.
    EXPECT_FALSE(hud.TryShowNewPanel(TestTab::Farm));
    // The predicate answers true for a locked tab, so only Barn is locked.
    hud.Init([](TestTab tab) { return tab == TestTab::Barn; });
    EXPECT_TRUE(hud.TryShowNewPanel(TestTab::Farm));
    const auto showsAfterTap = [&](std::string_view button) {
        Player.Tap(button);
        hud.TryShowNewPanel(hud.OpenRequestPanelType);
        return hud.CurrentPanelType();
    };

    EXPECT_EQ(showsAfterTap("BarnTab"), TestTab::Farm);
    EXPECT_EQ(showsAfterTap("ShopTab"), TestTab::Shop);
    // Asking for the panel that is already open changes nothing and returns false.
    EXPECT_FALSE(hud.TryShowNewPanel(TestTab::Shop));
    EXPECT_EQ(showsAfterTap("Back"), TestTab::Farm);
    // Going back counts as a change of its own, so a second Back returns to Shop and not to
    // something older.
    EXPECT_EQ(showsAfterTap("Back"), TestTab::Shop);

    hud.UpdateButtonsView();
    hud.UpdateNotificationsView({TestTab::Shop});
    Play("expect-visible ShopPage\nexpect-hidden FarmPage\nexpect-visible BarnTab/Lock\nexpect-hidden ShopTab/Lock\n"
         "expect-visible ShopTab/Badge\nexpect-hidden BarnTab/Badge");
    // Both tabs have the same flexible width in the template, but the open one gets 1.5 shares
    // against 1.
    EXPECT_FLOAT_EQ(On<Ui::RectTransform>("ShopTab").Size().x, 1.5f * On<Ui::RectTransform>("BarnTab").Size().x);
    // A tab without a button gives the zero vector.
    EXPECT_EQ(hud.GetButtonPosition(TestTab::Farm), Vec3());
}

} // namespace
} // namespace Furrow

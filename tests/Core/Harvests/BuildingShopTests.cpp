/*
 * Checks the building shop through its visible cells: the labels, their order and the start of a
 * placement. The fixture runs on content in which the well has extra price tiers, and its helpers
 * read a cell's offer and place from the live window. Purchases are imitated by changing the saved
 * list of object ids, after which the window is opened anew. A separate test loads faulty content
 * without a game.
 */
#include <gmock/gmock.h>

#include "Common/Save/GameState.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Engine/Ui/Label.h"
#include "Support/BuildingTest.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

// The text is put in at the head of the well's offer list and ends in a comma, so the offers
// already there follow as later tiers. The content is built on the first call and shared by later
// ones.
const Resources& ContentWithThreeTiers() {
    static const auto content =
        ContentWith("Items/Buildings/well", R"("BuildingShopOffers": [)", R"("BuildingShopOffers": [
        {"InstanceCount": 1, "UnlockLevel": 1, "Price": [["Items/Currencies/coin", 21]]},
        {"InstanceCount": 2, "UnlockLevel": 3, "Price": [["Items/Currencies/coin", 7]]},
        {"InstanceCount": 2, "UnlockLevel": 3, "Price": [["Items/Currencies/coin", 9]]},)");
    return *content;
}

class BuildingShopTest : public BuildingTest {
protected:
    BuildingShopTest() : BuildingTest(ContentWithThreeTiers()) {}

    /// What a cell says after its title and description, apart from the word on its button.
    static std::vector<std::string> OfferOf(const std::string& id) {
        std::vector<std::string> texts;
        for (const auto* label : Find("Cells/" + id).GetComponentsInChildren<Ui::Label>()) {
            if (label->PlainText() != "Buy") texts.push_back(label->PlainText());
        }
        // Drops the title and the description. A cell therefore needs at least two labels besides
        // "Buy", or the range would start past its end.
        return {texts.begin() + 2, texts.end()};
    }

    static int PlaceOf(const std::string& id) { return Find("Cells/" + id).SiblingIndex(); }
};

TEST_F(BuildingShopTest, ACellShowsHowFarThePlayerHasComeThroughTheTiers) {
    const auto reopenWithBought = [&](std::size_t count) {
        // Only the number of ids matters here; no building stands behind them.
        ShopItem("well").State->ObjectIds.resize(count);
        Play("close-popups\ntap Build\nwait 0.3");
    };
    reopenWithBought(0);
    EXPECT_THAT(OfferOf("well"), ElementsAre("0/1", testing::EndsWith("21")));
    EXPECT_THAT(OfferOf("field"), ElementsAre("0/0", "Unlock at Level: 4"));
    // The six beds of the map count on both sides, and use up no tier.
    EXPECT_THAT(OfferOf("garden_bed"), ElementsAre("6/8", testing::EndsWith("30")));
    EXPECT_LT(PlaceOf("garden_bed"), PlaceOf("well"));
    EXPECT_LT(PlaceOf("well"), PlaceOf("small_stand"));
    EXPECT_LT(PlaceOf("small_stand"), PlaceOf("field"));

    reopenWithBought(1);
    EXPECT_THAT(OfferOf("well"), ElementsAre("1/1", "4 more at Level: 3"));
    // This unlocks both tiers of level 3 together, so the limit becomes 1 + 2 + 2 = 5, while the
    // price shown is the 7 of the nearer tier.
    Give("level", 2);
    Game.Wait(0.1);
    EXPECT_THAT(OfferOf("well"), ElementsAre("1/5", testing::EndsWith("7")));

    reopenWithBought(7);
    EXPECT_THAT(OfferOf("well"), ElementsAre("Sold out"));
    EXPECT_GT(PlaceOf("well"), PlaceOf("small_stand"));
}

TEST_F(BuildingShopTest, OnlyWhatThePlayerCanPayForStartsAPlacementAndNothingIsPaidYet) {
    Play("walk-to BuildingShop\nhold Interact 0.3\nwait 0.3\ntap well/Buy\nwait 0.3\nexpect-text \"Building Shop\"");
    EXPECT_FALSE(IsPlacing());
    const Ui::Label& price = *Find("well/Buy/Face/PriceTag/Price").GetComponent<Ui::Label>();
    const std::string tooDear = price.Text();
    // The player had 20 coins, and one more makes exactly the 21 that the first tier costs. The
    // price stays the same, so a changed text can only come from its being affordable now.
    Give("coin", 1);
    Game.Wait(0.1);
    EXPECT_NE(price.Text(), tooDear);

    // The window gives way to the placement, and the count is still 21 because nothing is taken
    // before the confirmation.
    Play("tap well/Buy\nwait 0.3\nexpect-no-text \"Building Shop\"\nexpect-visible Confirm\nexpect-item coin = 21");
}

TEST(BuildingShopContentTest, AnItemWithNoOfferIsAnError) {
    const ContentFiles files{{"Items/gazebo", R"({"Type": "DecorationConfig", "Id": "gazebo"})"}};
    EXPECT_THAT([&] { LoadGameContent(files); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("offer")));
}

} // namespace
} // namespace Furrow

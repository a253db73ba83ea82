/*
 * Purchases are driven here from the request through the local store to the reward, the state, the
 * save and the confirmation to the store. The fixture loads the content with test products added,
 * and StartWithStore lets a test set up LocalStoreSdk as the game starts. Buy then sends a request
 * and moves game time on, while some tests put records into the store directly. Results are read
 * from the live state, the saved text, the logged lines and the store's Unconfirmed list.
 */
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseConfig.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Engine/Services/LocalStoreSdk.h"
#include "Support/DeviceTest.h"
#include "Support/SourceFolder.h"

namespace Furrow {
namespace {

using Services::LocalStoreSdk;

/// A product of each kind, secrets in every place for one, and every debug switch on.
const Resources& ContentWithTestProducts() {
    static const auto content = [] {
        ContentFiles files = ReadContentFolder(std::string(SourceFolder()) + "/content");
        // Doubled braces come out of fmt as single ones. {0} fills both ids, so gems is sold as
        // play.gems, and {1} gives the product type.
        const auto product = [](const char* id, const char* kind) {
            return fmt::format(R"({{"Type": "PurchaseConfig", "InGameId": "{0}", "GooglePlayId": "play.{0}",
                "ProductType": "{1}", "Usd": 4.5,
                "RewardDatas": [{{"Type": "GiveItems", "ItemDatas": [["Items/Currencies/gem", 5]]}}]}})",
                               id, kind);
        };
        files["Test/gems"] = product("gems", "Consumable");
        files["Test/hat"] = product("hat", "NonConsumable");
        files["Test/club"] = product("club", "Subscription");
        files["Test/unlisted"] = R"({"Type": "PurchaseConfig", "InGameId": "unlisted"})";
        files["Settings/PurchaseSettings"] = R"({"Type": "PurchaseSettings", "IsPurchaseDebugging": true,
            "PurchaseConfigs": ["Test/gems", "Test/hat", "Test/club", "Test/unlisted"]})";
        files["Settings/AnalyticsSettings"] = R"({"Type": "AnalyticsSettings", "IsAnalyticsDebugging": true,
            "AmplitudeKey": "SECRET", "AppMetricaKey": "SECRET"})";
        files["Settings/AdsSettings"] = R"({"Type": "AdsSettings", "IsAdsDebugging": true, "SdkKey": "SECRET",
            "AndroidRewardedAdUnitId": "SECRET", "AndroidInterstitialAdUnitId": "SECRET"})";
        return LoadGameContent(files);
    }();
    return *content;
}

class Purchases : public DeviceTest {
protected:
    Purchases() : DeviceTest(ContentWithTestProducts()) {}

    // The callback holds its own copy of prepare, since the default argument is a temporary and
    // Game.Restart runs the callback again.
    void StartWithStore(const std::function<void(LocalStoreSdk&)>& prepare = [](auto&) {}) {
        StartOnDevice([prepare](GameRun& run) { prepare(run.Resolve<LocalStoreSdk>()); });
        Game.Wait(0.1);
    }
    const PurchaseConfig& Config(const std::string& id) { return *Game.Content().Load<PurchaseConfig>("Test/" + id); }
    void Buy(const std::string& id) {
        Resolve<BuyPurchaseService>().BuyProduct(&Config(id));
        Game.Wait(0.1);
    }
    LocalStoreSdk& Shop() { return Resolve<LocalStoreSdk>(); }
    const PurchasesState& State() { return Resolve<GameStateProvider>().State().PurchasesState; }
    // Read from the stored text and not from memory, so the count is right only if a save was
    // written after the grant; at throws if none was stored at all.
    double StoredGems() {
        return SaveReader::FromText(Store.Stored().at("game_state_save")).InventoryState.ItemsByIds["gem"];
    }
    bool WasLogged(std::string_view line) { return std::count(Logged.Infos.begin(), Logged.Infos.end(), line) > 0; }
};

// Each product gives 5 gems, so three purchases make 15. Payments is 9, two times 4.5, because the
// subscription adds nothing to it, and gems bought twice is recorded once.
TEST_F(Purchases, EachIsGrantedShownRecordedAndSavedAtOnce) {
    StartWithStore();
    Buy("club");
    EXPECT_FALSE(State().IsWasPurchases);
    Buy("gems");
    Buy("gems");
    EXPECT_EQ(StoredGems(), 15);
    EXPECT_EQ(Resolve<CharacterGameInventoryService>().GetItemCount("gem"), 15);
    EXPECT_EQ(State().GeneralCompletePurchases, (std::vector<std::string>{"club", "gems"}));
    EXPECT_EQ(State().Payments, 9);
    EXPECT_TRUE(State().IsWasPurchases);
    EXPECT_EQ(Reported("Inapp success").size(), 3u);
    EXPECT_TRUE(Shop().Unconfirmed.empty());
    Play("within 2 expect-visible RewardsWindow");
}

// A purchase whose save fails stays in Unconfirmed, and the store may deliver it again. The second
// delivery must not grant again: after the write succeeds 5 gems are stored, not 10.
TEST_F(Purchases, TheStoreIsToldOnlyAfterASaveThatSucceeds) {
    StartWithStore();
    Store.FailWrites = true;
    Buy("gems");
    EXPECT_EQ(TakeErrors().size(), 1u);
    ASSERT_EQ(Shop().Unconfirmed.size(), 1u);
    Shop().Deliver(Services::PurchaseRecord(Shop().Unconfirmed.front()));

    Store.FailWrites = false;
    Resolve<SaveService>().SaveGameState();
    EXPECT_TRUE(Shop().Unconfirmed.empty());
    EXPECT_EQ(StoredGems(), 5);
}

// None of the four stays unconfirmed, not even withdrawn, which has no config. hat and club are
// recorded without gems or payment, and gems comes last in the record though it was replayed
// second.
TEST_F(Purchases, OfThoseReplayedAtStartOnlyTheConsumableIsGranted) {
    StartWithStore([](LocalStoreSdk& shop) { shop.Replays = {"hat", "gems", "club", "withdrawn"}; });
    EXPECT_EQ(StoredGems(), 5);
    EXPECT_EQ(Resolve<CharacterGameInventoryService>().GetItemCount("gem"), 5);
    EXPECT_EQ(State().GeneralCompletePurchases, (std::vector<std::string>{"hat", "club", "gems"}));
    EXPECT_EQ(State().Payments, 4.5f);
    EXPECT_TRUE(Shop().Unconfirmed.empty());
    EXPECT_TRUE(WasLogged("Not found purchase config with id = withdrawn"));
}

// Four ways to stay unpaid: unavailable, not found, cancelled and without a receipt. Three starts
// are reported, as the last record goes straight to the store and not through BuyPurchaseService.
TEST_F(Purchases, NothingIsGrantedWithoutPayment) {
    StartWithStore([](LocalStoreSdk& shop) { shop.UnavailableProducts = {"hat"}; });
    Buy("hat");
    Buy("unlisted");
    Shop().FailPurchases = Services::PurchaseFailure::UserCancelled;
    Buy("gems");
    Services::PurchaseRecord unpaid = Shop().NewPurchase("gems");
    unpaid.HasReceipt = false;
    Shop().Deliver(unpaid);

    EXPECT_EQ(Count("gem"), 0);
    EXPECT_TRUE(Shop().Unconfirmed.empty());
    EXPECT_EQ(Reported("Inapp start").size(), 3u);
    EXPECT_TRUE(WasLogged("BuyProductID FAIL. Product is not found or is not available for purchase: hat"));
    EXPECT_TRUE(WasLogged("BuyProductID FAIL. Product not found: unlisted"));
    EXPECT_TRUE(WasLogged("Purchase Failed: gems, Reason: UserCancelled"));
}

TEST_F(Purchases, AStoreThatFailsToStartSellsNothingButItsLastPricesShow) {
    // Lives outside the callback so that it counts across the restart: 0 lets the first start
    // succeed, and later starts fail.
    int run = 0;
    StartWithStore([&](LocalStoreSdk& shop) {
        if (run++ > 0) shop.FailInitialization = Services::StoreInitializationFailure::AppNotKnown;
    });
    Game.Restart();
    Buy("gems");
    EXPECT_TRUE(WasLogged("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(Config("gems").LocalizedPriceString(Store, Resolve<Services::Platform>()), "4.5 USD");
    EXPECT_EQ(Config("unlisted").LocalizedPrice(Store), "");
}

TEST_F(Purchases, RestoringRecordsAndDoesNotGrant) {
    StartWithStore();
    RestorePurchaseService restorer(Resolve<PurchaseService>(), Shop());
    std::vector<bool> answers;
    Shop().Replays = {"hat"};
    // The same replay gives false without Apple and true with it. hat is recorded once and its 5
    // gems are not given.
    for (const bool apple : {false, true}) {
        Shop().Apple = apple;
        restorer.RestorePurchases([&](bool restored) { answers.push_back(restored); });
        Game.Wait(0.1);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(State().GeneralCompletePurchases, std::vector<std::string>{"hat"});
    EXPECT_EQ(Count("gem"), 0);
}

// The second request adds nothing: one tap on Ok leaves no window and 5 gems for a payment of 4.5.
TEST_F(Purchases, InTheEditorTwoRequestsOpenOneWindowAndItsGrantIsSavedAtOnce) {
    Game.Start();
    Buy("gems");
    Buy("gems");
    Play("wait 0.3\ntap Ok\nwait 0.3\nexpect-hidden Ok");
    EXPECT_EQ(StoredGems(), 5);
    EXPECT_EQ(State().Payments, 4.5f);
}

TEST_F(Purchases, PricesInTheEditorAndAsNumbers) {
    Game.Start();
    const PurchaseConfig& gems = Config("gems");
    EXPECT_EQ(Store.Get("PurchaseAsset_LocalizedPrice_gems"), "$4.5");
    // A comma counts as the decimal point, the dots in "Rs. 90." don't spoil the 90, and a text
    // without digits gives 0.
    const std::pair<const char*, double> prices[] = {{"$4.5", 4.5}, {"12,25 €", 12.25}, {"Rs. 90.", 90}, {"free", 0}};
    for (const auto& [text, value] : prices) {
        gems.SetLocalizedPrice(Store, text);
        EXPECT_EQ(gems.GetLocalizedPriceDecimal(Store), value) << text;
    }
}

TEST_F(Purchases, NoKeyOrAdUnitReachesTheLogOrTheJournal) {
    StartWithStore();
    Play("tap TopUp\ntap ad_coins/Buy\nwait 2");
    // Without this a run in which no ad gave its reward would pass, having nothing of it to
    // search.
    ASSERT_TRUE(WasLogged("Rewarded ad received reward"));
    for (const auto* lines : {&Logged.Infos, &Logged.Warnings, &Journal}) {
        for (const std::string& line : *lines) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

} // namespace
} // namespace Furrow

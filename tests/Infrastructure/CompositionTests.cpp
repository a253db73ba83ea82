/*
 * Pins down how the game is put together: which services the project and scene containers hold for
 * each role, in what order, and in what order the systems of each update group run. Every test
 * starts the game and reads the names out of the running application, then compares them with
 * lists written here. Most comparisons are exact, so adding, removing or moving a service means
 * changing its list. The update group is checked by landmarks instead, and by the order check that
 * compares what systems read with what they write.
 */
#include <gmock/gmock.h>

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Infrastructure/Installers/CoreGameInstaller.h"
#include "Support/GameTest.h"

namespace Furrow {

namespace {

using Names = std::vector<std::string>;
using Di::Role;

// The helpers read from the live run, so they work only after SetUp has started the game.
class Composition : public GameTest {
protected:
    void SetUp() override { Game.Start(); }
    Names Project(Role role) { return Game.Run().Application().ProjectContainer().NamesWith(role); }
    // The scene has a container of its own beside the project's, so a service is looked up in the
    // one that owns it.
    Names Scene(Role role) { return Game.Run().Application().SceneContainer()->NamesWith(role); }
    CoreGameInstaller& Installer() { return Resolve<CoreGameInstaller>(); }

    // Keeps the group's own order, which is what the tests compare.
    static Names SystemsOf(const Ecs::SystemGroup& group) {
        Names names;
        for (const auto& system : group.Systems()) {
            // typeid of a reference to a polymorphic object gives its concrete class. Taken of the
            // pointer, it would name the pointer type for every system alike.
            const Ecs::ISystem& concrete = *system;
            // Template arguments are part of the name, which is how the two DelHereSystem
            // landmarks are told apart.
            names.push_back(TypeName(typeid(concrete)));
        }
        return names;
    }
};

// Has no content because only its type matters, as the thing one system writes and another reads.
struct Grain {};

// Declares that it writes Grain and reads nothing, so a right order puts it before Miller.
struct Reaper : Ecs::ISystem, ISystemsOrderCheck {
    Types InputTypes() const override { return {}; }
    Types OutputTypes() const override { return {&typeid(Grain)}; }
};

// The reading half of the pair: it needs Grain to have been written earlier in the same group.
struct Miller : Ecs::ISystem, ISystemsOrderCheck {
    Types InputTypes() const override { return {&typeid(Grain)}; }
    Types OutputTypes() const override { return {}; }
};

} // namespace

TEST_F(Composition, TheProjectStartsWithTheSave) {
    // Both contents and order must match, with InitGameStateService ahead of all the rest. The
    // extra parentheses round the list are needed because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(Project(Role::Initialize),
              (Names{"InitGameStateService", "BootstrapInstaller", "CoroutineRunner", "BootstrapService",
                     "PreventSleepService", "PauseService", "DayChangeService", "InventoryService", "AdsService",
                     "PurchaseService", "AnalyticsService", "TimeFunnelService", "AudioService", "SoundsFactory"}));
    // A service can hold several roles: these four are initialized above as well, and tick in the
    // same relative order.
    EXPECT_EQ(Project(Role::Tick), (Names{"PauseService", "DayChangeService", "TimeFunnelService", "AudioService"}));
    // A service may also appear for disposal alone, as MaxAmountSoftCurrencyService does, so this
    // list cannot be derived from the one for Initialize.
    EXPECT_EQ(Project(Role::Dispose),
              (Names{"CoroutineRunner", "MaxAmountSoftCurrencyService", "InterstitialAdsService", "RewardedAdsService",
                     "ActivateInterstitialInsteadRewardedService", "RewardedAdsPauseService",
                     "InterstitialAdsPauseService", "RewardedAdsAnalyticsService", "InterstitialAdsAnalyticsService",
                     "PurchaseRewardService", "SoundsFactory"}));
}

TEST_F(Composition, TheSceneLoadsFirstAndRunsItsSystemsLast) {
    // Loading comes first and the installer last, so the installer starts after the other scene
    // services listed here.
    EXPECT_EQ(Scene(Role::Initialize),
              (Names{"CoreLoadService", "TutorialHintStatusViewService", "CoreGameInstaller"}));
    // CoreGameInstaller closes the list, so each frame's services have ticked before it does. A
    // new ticking service must be placed ahead of it.
    EXPECT_EQ(Scene(Role::Tick), (Names{"InventoryBagWindowService",
                                        "OpenInventoryBagWindowButtonService",
                                        "LevelService",
                                        "LevelHudService",
                                        "NewLevelWindowService",
                                        "InventoryNotificationsHudService",
                                        "ForceCameraRotationService",
                                        "CarrierInformationPanelService",
                                        "MainInteractButtonService",
                                        "InteractActionButtonsHudService",
                                        "DropCarryableObjectButtonService",
                                        "PlaceObjectHudService",
                                        "SeedShopWindowService",
                                        "BuildingShopWindowService",
                                        "OpenBuildingShopWindowButtonService",
                                        "TopUpShopWindowService",
                                        "OpenTopUpShopWindowButtonService",
                                        "RewardsWindowService",
                                        "UIFlightItemsService",
                                        "AudioButtonService",
                                        "UnsavedFarmLineService",
                                        "TutorialService",
                                        "UseMoveJoystickTutorialService",
                                        "UseRotateJoystickTutorialService",
                                        "FirstHarvestTutorialService",
                                        "FirstProductSellingTutorialService",
                                        "FirstBuySeedsTutorialService",
                                        "TutorialCanvasBlackoutService",
                                        "MoveJoystickTutorialPanelService",
                                        "RotateJoystickTutorialPanelService",
                                        "TutorialHintStatusViewService",
                                        "CoreGameInstaller"}));
    // In the late and fixed phases nothing but the installer runs, so the order there is decided
    // wholly by the system groups checked in the next test.
    EXPECT_EQ(Scene(Role::LateTick), Names{"CoreGameInstaller"});
    EXPECT_EQ(Scene(Role::FixedTick), Names{"CoreGameInstaller"});
    // The installer has no part in disposal, and TutorialHintStatusViewService, which also
    // initializes and ticks, comes last.
    EXPECT_EQ(Scene(Role::Dispose),
              (Names{"FakeInterstitialAdsService", "FakeRewardedAdsService", "PurchaseRewardViewService",
                     "FakeBuyPurchaseService", "TutorialService", "TutorialHintStatusViewService"}));
}

TEST_F(Composition, TheScheduleRunsFromInputToDestruction) {
    // The fixed and late groups are short enough to be compared whole, so any added system shows
    // up here.
    EXPECT_EQ(
        SystemsOf(Installer().FixedUpdateSystems()),
        (Names{"TimedIgnoreCollisionSystem", "CharacterMovementSystem", "CharacterSavePositionAndRotationSystem"}));
    EXPECT_EQ(SystemsOf(Installer().LateUpdateSystems()),
              (Names{"CharacterRotationSystem", "ForceCameraRotationSystem"}));

    // A system or more of each feature, and all those whose order decides something.
    const Names landmarks{"DelHereSystem<NewEntityTag>",
                          "UIInitSystem<UICoreGame>",
                          "SpawnCharacterSystem",
                          "DisableSystem",
                          "TimerSystem",
                          "InputSystem",
                          "AIBrainSystem",
                          "DropsDetectionSystem",
                          "FlightItemsEndMovementSystem",
                          "GameInventoryCheckChangedSystem",
                          "CameraRaycastSystem",
                          "PlantingGardenBedTargetSystem",
                          "MiningObjectTargetSystem",
                          "DemolitionTargetSystem",
                          "AddProductToStandTargetSystem",
                          "CollectProductStandProfitTargetSystem",
                          "InventoryBagTargetSystem",
                          "SeedShopTargetSystem",
                          "BuildingShopTargetSystem",
                          "PlaceableObjectTargetSystem",
                          "StartUseToolSystem",
                          "CrosshairSystem",
                          "DamageSystem",
                          "MiningSystem",
                          "GrowingSystem",
                          "ProductStandSellSystem",
                          "WeedSpreadingSystem",
                          "ObjectPlacementControlSystem",
                          "UnpackChildsBeforeDestroySystem",
                          "EntityStateHolderCheckDestroySystem",
                          "CheckDestroyGardenBedProductSystem",
                          "CheckDestroyWeedSystem",
                          "CheckDestroyGridObjectSystem",
                          "CheckDestroyBuildingShopItemSystem",
                          "SceneNodeDestroySystem",
                          "DestroyEntitySystem",
                          "SpawnEffectSystem",
                          "GiveItemsRewardAnimationSystem",
                          "OutlineSystem",
                          "SetColorMaterialSystem",
                          "DelHereSystem<PhysicCollisionData>",
                          "DestroyEventsSystem"};
    // Unlike the other two groups, this one may hold further systems between the landmarks without
    // failing the test.
    const Names update = SystemsOf(Installer().UpdateSystems());
    // The search never goes back. With systems A, B, C and landmarks A, C, the first is found at 0
    // and the second is sought from 1 and found at 2. With landmarks C, A, the search for A would
    // start behind C and fail.
    auto next = update.begin();
    for (const std::string& landmark : landmarks) {
        next = std::find(next, update.end(), landmark);
        // Compares the position found and then steps past it, so the next landmark must come
        // strictly later. ASSERT ends the test at the first one not found, as the searches after
        // it would tell nothing.
        ASSERT_NE(next++, update.end()) << landmark << " is missing or too early in " << testing::PrintToString(update);
    }
}

TEST_F(Composition, NoSystemReadsWhatALaterOneWrites) {
    // The real schedule must pass without an error being logged.
    GameInstaller::CheckSystemOrder(Installer().UpdateSystems());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // A small group in the wrong order shows that the check does report something, without which
    // the empty result above would prove little.
    Ecs::SystemGroup backwards(Installer().UpdateSystems().World());
    // The reader is added first, so Miller would see Grain before Reaper has written it.
    backwards.Add(std::make_unique<Miller>()).Add(std::make_unique<Reaper>());
    GameInstaller::CheckSystemOrder(backwards);
    // The one misplaced pair is reported from both sides, first for the reader that comes too
    // early and then for the writer that comes too late.
    EXPECT_EQ(TakeErrors(), (Names{"Invalid order: Miller type Grain before Reaper",
                                   "Invalid order: Reaper type Grain after Miller"}));
}

} // namespace Furrow

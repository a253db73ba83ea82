/*
 * Assembles the farm scene: it registers the scene's services in the dependency container, has the
 * base class build the ECS world, and fills the four system groups. InstallBindings drives all of
 * this, and its order matters twice: some steps resolve what earlier ones bound, and the order of
 * binding is also the order of starting and ticking. Common services come first because building
 * the world needs them, the shared data is published once the world exists, and the systems are
 * created after the service bindings. The scene data read by Fields reaches the rest through the
 * shared data and the container.
 */
#include "Infrastructure/Installers/CoreGameInstaller.h"

#include "Common/Ads/FakeAdsServices.h"
#include "Common/Audio/AudioButton.h"
#include "Common/Cameras/CameraProvider.h"
#include "Common/Cheats/CheatCanvas.h"
#include "Common/Conditions/ConditionService.h"
#include "Common/Ecs/Gizmos/DrawGizmosFeature.h"
#include "Common/Ecs/ProxyFeature.h"
#include "Common/FlightItems/FlightItemsFactory.h"
#include "Common/FlightItems/Screen/UIFlightItemsService.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Purchases/FakeBuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardViewService.h"
#include "Common/Rewards/RewardService.h"
#include "Common/Rewards/Windows/RewardHintPanel.h"
#include "Common/Rewards/Windows/RewardsWindowService.h"
#include "Common/StateMachines/StateFactory.h"
#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Tutorials/TutorialService.h"
#include "Common/UI/Tooltips/TooltipsHudService.h"
#include "Common/UI/UIMainService.h"
#include "Core/AI/AILoaders.h"
#include "Core/Characters/CharacterFactory.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Characters/ForceCameraRotationService.h"
#include "Core/Common/LifeTimeStateHolder.h"
#include "Core/CoreSceneData.h"
#include "Core/CoreSharedData.h"
#include "Core/Damages/HealthLoader.h"
#include "Core/Demolitions/Demolition.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Entities/CoreInitializer.h"
#include "Core/Entities/CoreLoadService.h"
#include "Core/Entities/EntityFactory.h"
#include "Core/Entities/EntityLoadService.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Entities/OfflineProcessor.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"
#include "Core/Harvests/BuildingShops/OpenBuildingShopWindowButton.h"
#include "Core/Harvests/GardenBeds/GardenBedLoaders.h"
#include "Core/Harvests/GardenBeds/LoadMapGardenBedsService.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/GrowingObjects/GrowingLoaders.h"
#include "Core/Harvests/MiningObjects/MiningObjectLoader.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Harvests/Plants/PlantLoader.h"
#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/ProductStandLoader.h"
#include "Core/Harvests/ProductStands/ProductsFactory.h"
#include "Core/Harvests/ProductStands/ProxyProductStandService.h"
#include "Core/Harvests/SeedShops/SeedShopService.h"
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"
#include "Core/Harvests/Weeds/LoadMapWeedHolderService.h"
#include "Core/Harvests/Weeds/WeedSpreadingUtilsService.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/Harvests/Weeds/WeedsHolderLoader.h"
#include "Core/Interactions/Carrying/CarrierInformationPanel.h"
#include "Core/Interactions/Carrying/CarryService.h"
#include "Core/Interactions/Carrying/DropCarryableObjectButton.h"
#include "Core/Interactions/Hud/InteractActionButtonsHudService.h"
#include "Core/Interactions/Hud/MainInteractButtonService.h"
#include "Core/Interactions/InteractTargetService.h"
#include "Core/Interactions/Outlines/InteractOutlines.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/Interactions/Tools/ToolService.h"
#include "Core/Interactions/Tools/ToolsFactory.h"
#include "Core/Inventories/Bag/InventoryBagWindowService.h"
#include "Core/Inventories/Bag/OpenInventoryBagWindowButtonService.h"
#include "Core/Inventories/Bag/UseInventoryBagItemService.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/GameInventoryRequestsService.h"
#include "Core/Inventories/Levels/LevelHudService.h"
#include "Core/Inventories/Levels/LevelService.h"
#include "Core/Inventories/Levels/NewLevelWindowService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHudService.h"
#include "Core/Inventories/Piles/InventoryStackFactory.h"
#include "Core/Loot/DropsFactory.h"
#include "Core/Meta/OpenTopUpShopWindowButton.h"
#include "Core/Meta/TopUpShopService.h"
#include "Core/Meta/TopUpShopWindowService.h"
#include "Core/ObjectPlacements/Grids/GridLoaders.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHudService.h"
#include "Core/ObjectPlacements/LoadMapGridObjectsService.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Core/ObjectPlacements/ProxyPlaceableObjectService.h"
#include "Core/Tutorials/JoystickTutorialPanels.h"
#include "Core/Tutorials/TutorialHintStatus.h"
#include "Core/Tutorials/TutorialStarters.h"
#include "Core/UI/UnsavedFarmLine.h"
#include "Engine/Application/Application.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Infrastructure/Installers/Schedule.h"
#include "Infrastructure/Systems/SystemFactory.h"

namespace Furrow {

// A new service needs the right place in this sequence as well as a Bind line, since a method
// moved up or down takes its ticking services with it. For example, whatever ticks in
// BindInventoryServices does so before whatever ticks in BindTutorialServices.
void CoreGameInstaller::InstallBindings(Di::Container& container) {
    BindCommonServices(container);
    BindAdsServices(container);
    BindPurchaseServices(container);
    // Has to follow BindCommonServices, since CreateWorld resolves the SharedDataProvider bound
    // there, and to precede BindSharedData, which reads back the shared data that CreateWorld
    // stores in that provider.
    CreateWorld(container);
    BindSharedData(container);
    BindEntitiesServices(container);
    BindMapServices(container);
    BindInventoryServices(container);
    BindCharacterServices(container);
    BindAIServices(container);
    BindInteractionsServices(container);
    BindObjectPlacementServices(container);
    BindLootServices(container);
    BindDamageServices(container);
    BindDemolitionServices(container);
    BindHarvestServices(container);
    BindMetaServices(container);
    BindFlightItemsServices(container);
    BindUIServices(container);
    BindRewardHintServices(container);
    BindTutorialServices(container);
    // The systems are built after the service bindings, so a service that a system asks for while
    // being made can already be found. The groups filled here were created empty by CreateWorld
    // and are started later, in Initialize.
    SetupSystems(container);
    // Last, so that every ticking service sees what the previous update pass left.
    container.BindInstance(*this).WithInterfaces();
    // Takes the application's project container, not this scene's, so it is not handed the
    // bindings made above. No later step of the installation depends on its outcome.
    CheatCanvas::TryCreate(container.Resolve<Application>().ProjectContainer());
}

// Links the scene data from content. It has to be in place before InstallBindings, because
// CreateWorld calls SoundsParent() through it and BindSharedData dereferences it.
void CoreGameInstaller::Fields(FieldVisitor& field) {
    field("SceneData", _sceneData);
    // The check has to follow the read, which is what fills the reference. An unset reference
    // converts to false and is reported here by name, before anything dereferences it.
    field.Require(static_cast<bool>(_sceneData), "SceneData must be set");
}

// Called back by CreateWorld as soon as the world exists. The object behind the returned base
// pointer is a CoreSharedData, which is what lets BindSharedData cast it to IInputDataHolder
// later.
std::shared_ptr<SharedData> CoreGameInstaller::CreateSharedData(Ecs::World& world) {
    auto shared = std::make_shared<CoreSharedData>();
    // Only an address, not ownership: the container owns the world. OnDestroy therefore empties
    // the world through this pointer but does not delete it.
    shared->World = &world;
    shared->SceneData = _sceneData;
    // The shared data owns the bus, while CreateWorld binds it in the container by reference, so
    // the shared data has to live as long as that binding is in use.
    shared->EventsBus = std::make_unique<EventsBus>();
    return shared;
}

// Publishes parts of the shared data under their own types, so that a service can ask for the
// input data or the scene data without going through SharedDataProvider.
void CoreGameInstaller::BindSharedData(Di::Container& container) {
    auto& shared = container.Resolve<SharedDataProvider>().SharedData();
    // The cast is to a reference, so shared data without IInputDataHolder throws std::bad_cast
    // during the installation instead of giving a null. If CreateSharedData is changed to return
    // another type, that type must keep the interface.
    container.BindInstance(dynamic_cast<IInputDataHolder&>(shared).InputData());
    // CreateWorld has already bound this object through the shared data's SceneData member. This
    // binding goes through the installer's own CoreSceneData reference and adds the three
    // interfaces named; a further interface has to be listed here before services can ask for it.
    container.BindInstance(*_sceneData)
        .WithInterfaces<ISpawnCharacterDummyHolder, IPatrolZonesHolder, ISceneTutorialElementsHolder>();
}

// Gives each of the three ticked groups one top-level schedule. The order of these lines does not
// decide when a group runs: that is up to FixedTick, Tick and LateTick, and Initialize starts the
// update group ahead of the fixed one.
void CoreGameInstaller::SetupSystems(Di::Container& container) {
    auto& factory = container.Resolve<ISystemFactory>();
    ProxyFeature::Add(FixedUpdateSystems(), factory.CreateFeature<FixedUpdateSchedule>());
    ProxyFeature::Add(UpdateSystems(), factory.CreateFeature<UpdateSchedule>());
    ProxyFeature::Add(LateUpdateSystems(), factory.CreateFeature<LateUpdateSchedule>());
    // Made by hand from the world alone, without the factory used for the schedules. Its group is
    // run by the gizmos signal connected in Initialize, not by a tick.
    OnDrawGizmosSystems().Add(std::make_unique<OnDrawGizmosSystem>(OnDrawGizmosSystems().World()));
}

// SharedDataProvider and ISystemFactory are the two bindings the installation itself resolves, in
// CreateWorld and SetupSystems. The services bound by class alone, such as StateFactory, are there
// for others to ask for.
void CoreGameInstaller::BindCommonServices(Di::Container& container) {
    container.Bind<SharedDataProvider>();
    container.Bind<StateFactory>();
    // BindAs registers a class under an interface: SetupSystems asks for ISystemFactory and gets a
    // SystemFactory. In the same way, code that asks for IRewardService receives a
    // SceneRewardService.
    container.BindAs<ISystemFactory, SystemFactory>();
    container.Bind<UIMainService>();
    container.Bind<CameraProvider>();
    container.BindAs<IRewardService, SceneRewardService>();
    container.BindAs<IConditionService, SceneConditionService>();
    container.Bind<LifeTimeStateHolderLoader>();
    container.Bind<LifeTimeStateHolderInitializer>();
}

// WithInterfaces offers a class under the interfaces it implements. Users that depend on those
// interfaces need no change when another implementation is bound here.
void CoreGameInstaller::BindAdsServices(Di::Container& container) {
    container.Bind<FakeInterstitialAdsService>().WithInterfaces();
    container.Bind<FakeRewardedAdsService>().WithInterfaces();
}

// The reward view is bound ahead of the purchase service, so it also goes first wherever both take
// part in the same start or tick pass.
void CoreGameInstaller::BindPurchaseServices(Di::Container& container) {
    container.Bind<PurchaseRewardViewService>().WithInterfaces();
    container.Bind<FakeBuyPurchaseService>().WithInterfaces();
}

// CoreLoadService is the one class here bound with its interfaces, so it is the one the container
// can call by role. The others do their work when another object asks for them.
void CoreGameInstaller::BindEntitiesServices(Di::Container& container) {
    container.Bind<CoreLoadService>().WithInterfaces();
    container.Bind<EntityLoadService>();
    container.Bind<CoreEntityLoader>();
    container.Bind<LoadSaveEntitiesService>();
    container.Bind<MapObjectsLoadService>();
    container.Bind<OfflineProcessor>();
    container.Bind<CoreInitializer>();
    container.Bind<CoreFactory>();
    container.Bind<EntityFactory>();
    container.Bind<EntityRegistryService>();
}

void CoreGameInstaller::BindMapServices(Di::Container& container) { container.Bind<MapInfoProvider>(); }

// The two nested calls fix the place of the bag and level services: bag before levels, and both
// ahead of InventoryNotificationsHudService in the start and tick order.
void CoreGameInstaller::BindInventoryServices(Di::Container& container) {
    container.Bind<GameInventoryRequestsService>();
    container.Bind<CharacterGameInventoryService>();
    container.Bind<InventoryStackFactory>();
    BingInventoryBagServices(container);
    BindLevelServices(container);
    container.Bind<InventoryNotificationsHudService>().WithInterfaces();
}

// The window service is bound before the service of the button, so it goes first if both have a
// start step.
void CoreGameInstaller::BingInventoryBagServices(Di::Container& container) {
    container.Bind<UseInventoryBagItemService>();
    container.Bind<InventoryBagWindowService>().WithInterfaces();
    container.Bind<OpenInventoryBagWindowButtonService>().WithInterfaces();
}

// LevelService precedes the hud and window services, so a change it makes in a tick is already
// there for those two in the same pass.
void CoreGameInstaller::BindLevelServices(Di::Container& container) {
    container.Bind<ProxyLevelService>();
    container.Bind<LevelService>().WithInterfaces();
    container.Bind<LevelHudService>().WithInterfaces();
    container.Bind<NewLevelWindowService>().WithInterfaces();
}

// Only ForceCameraRotationService can take a turn in the start and tick order. The provider and
// the factory are bound by class and wait to be asked for.
void CoreGameInstaller::BindCharacterServices(Di::Container& container) {
    container.Bind<CharacterProvider>();
    container.Bind<CharacterFactory>();
    container.Bind<ForceCameraRotationService>().WithInterfaces();
}

// Four pairs of an initializer and a loader, bound by class. None has WithInterfaces, so their
// order within this list has no effect on starting or ticking.
void CoreGameInstaller::BindAIServices(Di::Container& container) {
    container.Bind<AIInitializer>();
    container.Bind<AILoader>();
    container.Bind<AIBrainInitializer>();
    container.Bind<AIBrainLoader>();
    container.Bind<AIPatrollingInitializer>();
    container.Bind<AIPatrollingLoader>();
    container.Bind<AIRoamingInitializer>();
    container.Bind<AIRoamingLoader>();
}

// The first six are bound by class and used on request. The last four go in with their interfaces,
// so their order relative to each other counts.
void CoreGameInstaller::BindInteractionsServices(Di::Container& container) {
    container.Bind<InteractTargetService>();
    container.Bind<ProxyInteractionService>();
    container.Bind<ToolService>();
    container.Bind<ToolsFactory>();
    container.Bind<CarryService>();
    container.Bind<InteractOutlineService>();
    container.Bind<CarrierInformationPanelService>().WithInterfaces();
    container.Bind<MainInteractButtonService>().WithInterfaces();
    container.Bind<InteractActionButtonsHudService>().WithInterfaces();
    container.Bind<DropCarryableObjectButtonService>().WithInterfaces();
}

// PlaceObjectHudService is the sole binding here whose position counts for starting and ticking.
// The grid needs two separate pairs: one for the grid itself and one for the grid objects.
void CoreGameInstaller::BindObjectPlacementServices(Di::Container& container) {
    container.Bind<ObjectPlacementFactory>();
    container.Bind<ObjectPlacementInitializer>();
    container.Bind<ObjectPlacementLoader>();
    container.Bind<GridInitializer>();
    container.Bind<GridLoader>();
    container.Bind<GridObjectLoader>();
    container.Bind<GridObjectInitializer>();
    container.Bind<LoadMapGridObjectsService>();
    container.Bind<ObjectPlacementModeService>();
    container.Bind<ProxyPlaceableObjectService>();
    container.Bind<PlaceObjectHudService>().WithInterfaces();
}

void CoreGameInstaller::BindLootServices(Di::Container& container) { container.Bind<DropsFactory>(); }

// Only the initializer and the loader are services. The systems that work on damage each frame are
// listed in DamageFeature instead.
void CoreGameInstaller::BindDamageServices(Di::Container& container) {
    container.Bind<HealthInitializer>();
    container.Bind<HealthLoader>();
}

void CoreGameInstaller::BindDemolitionServices(Di::Container& container) {
    container.Bind<DemolitionInitializer>();
    container.Bind<DemolitionLoader>();
}

// Of these twenty-nine bindings, only the last three have interfaces and start and tick in the
// order written. The other twenty-six, among them eight pairs of initializer and loader, are found
// by class.
void CoreGameInstaller::BindHarvestServices(Di::Container& container) {
    container.Bind<PlantLoader>();
    container.Bind<PlantInitializer>();
    container.Bind<PlantFactory>();
    container.Bind<MiningObjectInitializer>();
    container.Bind<MiningObjectLoader>();
    container.Bind<GrowingInitializer>();
    container.Bind<GrowingLoader>();
    container.Bind<GrowthCyclesInitializer>();
    container.Bind<GrowthCyclesLoader>();
    container.Bind<LoadMapGardenBedsService>();
    container.Bind<GardenBedInitializer>();
    container.Bind<GardenBedLoader>();
    container.Bind<PlantingGardenBedService>();
    container.Bind<GardenBedProductInitializer>();
    container.Bind<GardenBedProductLoader>();
    container.Bind<ProductStandInitializer>();
    container.Bind<ProductStandLoader>();
    container.Bind<ProductsFactory>();
    container.Bind<ProxyProductStandService>();
    container.Bind<AddProductToStandService>();
    container.Bind<LoadMapWeedHolderService>();
    container.Bind<WeedsHolderInitializer>();
    container.Bind<WeedsHolderLoader>();
    container.Bind<WeedsFactory>();
    container.Bind<WeedSpreadingUtilsService>();
    container.Bind<SeedShopService>();
    container.Bind<SeedShopWindowService>().WithInterfaces();
    container.Bind<BuildingShopWindowService>().WithInterfaces();
    container.Bind<OpenBuildingShopWindowButtonService>().WithInterfaces();
}

// RewardsWindowService is bound here and not with the reward hints, which puts it ahead of the
// flight item and UI services in the start and tick order.
void CoreGameInstaller::BindMetaServices(Di::Container& container) {
    container.Bind<TopUpShopService>();
    container.Bind<TopUpShopWindowService>().WithInterfaces();
    container.Bind<OpenTopUpShopWindowButtonService>().WithInterfaces();
    container.Bind<RewardsWindowService>().WithInterfaces();
}

// The factory is there for others to call, while UIFlightItemsService also gets a place in the
// tick order, after the inventory, harvest and meta services.
void CoreGameInstaller::BindFlightItemsServices(Di::Container& container) {
    container.Bind<FlightItemsFactory>();
    container.Bind<UIFlightItemsService>().WithInterfaces();
}

// Bound late, so on a tick these run after the gameplay services above and before the tutorials.
void CoreGameInstaller::BindUIServices(Di::Container& container) {
    container.Bind<AudioButtonService>().WithInterfaces();
    container.Bind<TooltipsHudService>().WithInterfaces();
    container.Bind<UnsavedFarmLineService>().WithInterfaces();
}

// Neither class has WithInterfaces, so their place between the UI and the tutorials does not
// affect the tick order.
void CoreGameInstaller::BindRewardHintServices(Di::Container& container) {
    container.Bind<RewardHintService>();
    container.Bind<RewardHintPanelService>();
}

// The last services to be bound, so on a tick they run after the earlier ones and just before the
// installer itself, whose Tick runs the update systems.
void CoreGameInstaller::BindTutorialServices(Di::Container& container) {
    container.Bind<TutorialService>().WithInterfaces();
    container.Bind<UseMoveJoystickTutorialService>().WithInterfaces();
    container.Bind<UseRotateJoystickTutorialService>().WithInterfaces();
    container.Bind<FirstHarvestTutorialService>().WithInterfaces();
    container.Bind<FirstProductSellingTutorialService>().WithInterfaces();
    container.Bind<FirstBuySeedsTutorialService>().WithInterfaces();
    container.Bind<TutorialCanvasBlackoutService>().WithInterfaces();
    container.Bind<MoveJoystickTutorialPanelService>().WithInterfaces();
    container.Bind<RotateJoystickTutorialPanelService>().WithInterfaces();
    // Bound by class alone, unlike its neighbours, so it takes no turn in the start or tick order;
    // the view service after it can.
    container.Bind<TutorialHintStatusService>();
    container.Bind<TutorialHintStatusViewService>().WithInterfaces();
}

} // namespace Furrow

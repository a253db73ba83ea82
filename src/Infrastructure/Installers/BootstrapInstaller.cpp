/*
 * Binds the services that last for the whole run into the project container, one group at a time.
 * The groups are split by subject, but their order and the order of lines within them also decide
 * who starts and ticks first, so moving a line can change behaviour. Services with
 * `WithInterfaces()` can be asked for by interface as well as by class. The platform, the store
 * and the outside SDKs are bound by `GameRun`, so they do not appear here.
 */
#include "Infrastructure/Installers/BootstrapInstaller.h"

#include "Common/Ads/AdsAnalyticsServices.h"
#include "Common/Ads/AdsPauseServices.h"
#include "Common/Ads/AdsService.h"
#include "Common/Ads/DisableAdsService.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Analytics/AnalyticsEvent.h"
#include "Common/Analytics/AnalyticsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Analytics/TimeFunnelService.h"
#include "Common/Analytics/TutorialAnalyticsService.h"
#include "Common/Audio/AudioService.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Conditions/ConditionService.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/MaxAmountSoftCurrencyService.h"
#include "Common/Inventories/PlayerInventoryLocator.h"
#include "Common/Maps/MapService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Rewards/RewardService.h"
#include "Common/Rewards/RewardViewService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/InitGameStateService.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Common/Services/PauseService.h"
#include "Common/Services/ScreenServices.h"
#include "Common/Times/DayChangeService.h"
#include "Engine/Di/Container.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Coroutines/CoroutineRunner.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {

void BootstrapInstaller::InstallBindings(Di::Container& container) {
    // Saves come first, so their services start ahead of the other groups.
    BindSaveServices(container);
    BindInfrastructureServices(container);
    BindAssetManagementServices(container);
    BindCommonServices(container);
    BindTimeServices(container);
    BindInventoryServices(container);
    BindAdsServices(container);
    BindPurchaseServices(container);
    BindAnalyticsServices(container);
    container.Bind<RewardService>();
    // `RewardService` is bound as its own class only. Whoever asks this container for
    // `IRewardService` gets `ProjectRewardService`; the condition services below follow the same
    // pattern.
    container.BindAs<IRewardService, ProjectRewardService>();
    container.Bind<RewardViewService>();
    container.Bind<ConditionService>();
    container.BindAs<IConditionService, ProjectConditionService>();
    container.Bind<AudioService>().WithInterfaces();
    container.Bind<SoundsFactory>().WithInterfaces();
    container.Bind<SoundsParentProvider>();
    // Its constructor takes the `AssetProvider` and the `SoundsFactory`, both bound above.
    // `InjectionInstaller` resolves it from this container to serve components in scenes.
    container.Bind<ProjectServicesProvider>();
}

void BootstrapInstaller::BindSaveServices(Di::Container& container) {
    container.Bind<GameStateProvider>();
    // This stands before `CoroutineRunner` in the order of starting, so the runner's hosts do not
    // exist yet when this service starts.
    container.Bind<InitGameStateService>().WithInterfaces();
    container.Bind<SaveService>();
    container.Bind<SaveUpdaterService>();
}

void BootstrapInstaller::BindInfrastructureServices(Di::Container& container) {
    // Binds this very object, which is why this group cannot be static like the others. Its own
    // `Initialize` does nothing.
    container.BindInstance(*this).WithInterfaces();
    // One class keeps both hosts, so one binding carries both interfaces: `ICoroutineRunner` for
    // routines that outlive a scene, `ISceneCoroutineRunner` for those that end with it.
    container.Bind<CoroutineRunner>().WithInterfaces<ICoroutineRunner, ISceneCoroutineRunner>();
}

void BootstrapInstaller::BindAssetManagementServices(Di::Container& container) { container.Bind<AssetProvider>(); }

void BootstrapInstaller::BindCommonServices(Di::Container& container) {
    // The groups from here on start after the coroutine runner, so their services can start
    // routines from their own `Initialize`.
    container.Bind<BootstrapService>().WithInterfaces();
    container.Bind<PreventSleepService>().WithInterfaces();
    container.Bind<PauseService>().WithInterfaces();
    container.Bind<MapService>();
}

void BootstrapInstaller::BindTimeServices(Di::Container& container) {
    container.Bind<DayChangeService>().WithInterfaces();
}

void BootstrapInstaller::BindInventoryServices(Di::Container& container) {
    container.Bind<InventoryService>().WithInterfaces();
    container.Bind<MaxAmountSoftCurrencyService>().WithInterfaces();
    container.Bind<PlayerInventoryLocator>();
}

void BootstrapInstaller::BindAdsServices(Di::Container& container) {
    container.Bind<AdsService>().WithInterfaces();
    container.Bind<InterstitialAdsService>().WithInterfaces();
    container.Bind<RewardedAdsService>().WithInterfaces();
    container.Bind<ActivateInterstitialInsteadRewardedService>().WithInterfaces();
    container.Bind<DisableAdsService>();
    // The pause and analytics services for ads follow the ad services themselves, and so start and
    // tick after them.
    container.Bind<RewardedAdsPauseService>().WithInterfaces();
    container.Bind<InterstitialAdsPauseService>().WithInterfaces();
    container.Bind<RewardedAdsAnalyticsService>().WithInterfaces();
    container.Bind<InterstitialAdsAnalyticsService>().WithInterfaces();
}

void BootstrapInstaller::BindPurchaseServices(Di::Container& container) {
    container.Bind<PurchaseService>().WithInterfaces();
    container.Bind<BuyPurchaseService>();
    container.Bind<PurchaseRewardService>().WithInterfaces();
}

void BootstrapInstaller::BindAnalyticsServices(Di::Container& container) {
    // Analytics is the last of the groups, so it starts after saves, inventories, ads and
    // purchases, though still before the audio services.
    container.Bind<AnalyticsService>().WithInterfaces();
    container.Bind<AnalyticsEventFactory>();
    container.Bind<ProxyAnalyticsService>();
    container.Bind<TutorialAnalyticsService>();
    container.Bind<TimeFunnelService>().WithInterfaces();
}

} // namespace Furrow

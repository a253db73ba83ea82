#include "Infrastructure/Installers/BootstrapInstaller.h"

#include "Common/Audio/AudioService.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Services/PauseService.h"
#include "Common/Services/ScreenServices.h"
#include "Common/Times/DayChangeService.h"
#include "Engine/Di/Container.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Coroutines/CoroutineRunner.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {

void BootstrapInstaller::InstallBindings(Di::Container& container) {
    BindSaveServices(container);
    BindInfrastructureServices(container);
    BindAssetManagementServices(container);
    BindCommonServices(container);
    BindTimeServices(container);
    BindInventoryServices(container);
    BindAdsServices(container);
    BindPurchaseServices(container);
    BindAnalyticsServices(container);
    container.Bind<AudioService>().WithInterfaces();
    container.Bind<SoundsFactory>().WithInterfaces();
    container.Bind<SoundsParentProvider>();
    container.Bind<ProjectServicesProvider>();
}

void BootstrapInstaller::BindSaveServices(Di::Container& container) { container.Bind<GameStateProvider>(); }

void BootstrapInstaller::BindInfrastructureServices(Di::Container& container) {
    container.BindInstance(*this).WithInterfaces();
    container.Bind<CoroutineRunner>().WithInterfaces<ICoroutineRunner, ISceneCoroutineRunner>();
}

void BootstrapInstaller::BindAssetManagementServices(Di::Container& container) { container.Bind<AssetProvider>(); }

void BootstrapInstaller::BindCommonServices(Di::Container& container) {
    container.Bind<BootstrapService>().WithInterfaces();
    container.Bind<PreventSleepService>().WithInterfaces();
    container.Bind<PauseService>().WithInterfaces();
}

void BootstrapInstaller::BindTimeServices(Di::Container& container) {
    container.Bind<DayChangeService>().WithInterfaces();
}

void BootstrapInstaller::BindInventoryServices(Di::Container&) {}

void BootstrapInstaller::BindAdsServices(Di::Container&) {}

void BootstrapInstaller::BindPurchaseServices(Di::Container&) {}

void BootstrapInstaller::BindAnalyticsServices(Di::Container&) {}

} // namespace Furrow

#include "Infrastructure/GameRun.h"

#include "Engine/Render/Gizmos.h"
#include "Engine/Services/LocalAdsSdk.h"
#include "Engine/Services/LocalAnalyticsSdks.h"
#include "Engine/Services/LocalStoreSdk.h"
#include "Infrastructure/Installers/ContentTypes.h"

namespace Furrow {
namespace {

/// No outside service can be linked. A build that has the real ones binds them here in place of these.
void BindStandIns(Di::Container& project) {
    using namespace Services;
    project.Bind<ServiceJournal>();
    // Each local SDK is bound with the interface it stands in for, so that a user of `IAdsSdk`
    // need not know the class behind it.
    project.Bind<LocalAdsSdk>().WithInterfaces<IAdsSdk>();
    project.Bind<LocalStoreSdk>().WithInterfaces<IStoreSdk>();
    project.Bind<LocalAppMetricaSdk>().WithInterfaces<IAppMetricaSdk>();
    project.Bind<LocalAmplitudeSdk>().WithInterfaces<IAmplitudeSdk>();
    project.Bind<LocalFacebookSdk>().WithInterfaces<IFacebookSdk>();
}

} // namespace

std::unique_ptr<Resources> LoadGameContent(const ContentFiles& files) {
    return std::make_unique<Resources>(ContentTypes(), files);
}

GameRun::GameRun(const Resources& content, Services::IKeyValueStore& store, Services::Platform platform)
    : _platform(std::move(platform)), _application(content) {
    Di::Container& project = _application.ProjectContainer();
    // The member and not the argument, which has been moved from.
    project.BindInstance(_platform);
    project.BindInstance(store);
    BindStandIns(project);
    Render::Gizmos::Current().Enabled = _platform.Gizmos;
}

} // namespace Furrow

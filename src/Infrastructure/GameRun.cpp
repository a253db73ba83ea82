#include "Infrastructure/GameRun.h"

#include "Infrastructure/Installers/ContentTypes.h"

namespace Furrow {

std::unique_ptr<Resources> LoadGameContent(const ContentFiles& files) {
    return std::make_unique<Resources>(ContentTypes(), files);
}

GameRun::GameRun(const Resources& content, Services::IKeyValueStore& store, Services::Platform platform)
    : _platform(std::move(platform)), _application(content) {
    Di::Container& project = _application.ProjectContainer();
    project.BindInstance(_platform);
    project.BindInstance(store);
}

} // namespace Furrow

/*
 * Runs a game from its first scene to shutdown, with one service container for the whole run and a
 * child container for the scene loaded last. Start installs the project's services and loads the
 * first scene. After that, the phases tick both containers, and pending scene changes are carried
 * out at the end of the frame, when that frame's ticks are done.
 */
#include "Engine/Application/Application.h"

#include "Engine/Content/Resources.h"
#include "Engine/Content/TreeCopier.h"
#include "Engine/Di/Installer.h"

namespace Furrow {
namespace {

// Lets Current find the application through the current runtime, without a global of its own.
struct ApplicationOfRun final : RuntimeModule {
    Application* Running = nullptr;
};

void InstallFrom(const Node& root, Di::Container& container) {
    for (Di::Installer* installer : root.GetComponentsInChildren<Di::Installer>())
        installer->InstallBindings(container);
}

} // namespace

Application::Application(const Resources& resources)
    : _resources(resources), _project(std::make_unique<Di::Container>()) {
    _runtime.Module<ApplicationOfRun>().Running = this;
    _resources.UseInThisRun();
    _project->BindInstance(*this);
    _project->BindInstance(_runtime);
    _project->BindInstance(_resources);

    TickWith(Phase::FixedTick, &Di::Container::FixedTick);
    TickWith(Phase::Tick, &Di::Container::Tick);
    TickWith(Phase::LateTick, &Di::Container::LateTick);
    _subscriptions += _runtime.On(Phase::EndOfFrame).Connect([this] { ChangeScenes(); });
}

Application::~Application() {
    // A game that could not start has nothing worth saving, and what it did load may be half restored.
    if (_started) _runtime.Quit();
    // Scenes go first, because the scene container is a child of the project container and may use
    // its services until it is disposed.
    UnloadAll();
    _project->Dispose();
    _runtime.UnloadEverything();
}

Application& Application::Current() {
    Application* application = Furrow::Runtime::Current().Module<ApplicationOfRun>().Running;
    if (!application) throw std::logic_error("No application is running");
    return *application;
}

void Application::TickWith(Phase phase, void (Di::Container::*tick)()) {
    _subscriptions += _runtime.On(phase).Connect([this, tick] {
        (*_project.*tick)();
        if (_sceneContainer) (*_sceneContainer.*tick)();
    });
}

void Application::Start(const std::string& sceneName) {
    // The project context is optional. Its nodes go under the persistent scene, which scene
    // changes leave alone.
    if (const auto context = _resources.LoadPrefab(ProjectContextPath)) {
        InstallFrom(Instantiate(context, &_runtime.PersistentScene().Root()), *_project);
    }
    _project->Initialize();
    LoadNow(sceneName);
    // Set last, so that a failure anywhere above leaves it false and the destructor skips Quit.
    _started = true;
}

void Application::ChangeScenes() {
    // The list is emptied before the work starts, so an unload requested during it waits for the
    // end of the next frame.
    for (const std::string& name : std::exchange(_scenesToUnload, {})) {
        // Backwards, because unloading shortens the list. Index 0 is left out, as in UnloadAll,
        // and all scenes that share the name go.
        for (std::size_t index = _runtime.Scenes().size() - 1; index > 0; --index) {
            if (_runtime.Scenes()[index]->Name() == name) UnloadNow(*_runtime.Scenes()[index]);
        }
    }
    if (const auto name = std::exchange(_sceneToLoad, std::nullopt)) LoadNow(*name);
}

void Application::LoadNow(const std::string& name) {
    // Both checks come before UnloadAll, so a wrong name or an unfit description throws while the
    // present scenes are still whole.
    const auto description = _resources.LoadPrefab(ScenesFolder + name);
    if (!description) throw ContentError(fmt::format("{}{}.json: there is no such scene", ScenesFolder, name));
    if (!description->Components().empty()) {
        throw ContentError(fmt::format("{}{}.json: /Components: only a scene's nodes take these", ScenesFolder, name));
    }

    UnloadAll();
    Scene& scene = _runtime.CreateScene(name);
    _runtime.SetActiveScene(scene);
    InstantiateChildren(*description, scene.Root());

    _sceneContainer = std::make_unique<Di::Container>(_project.get());
    _installedScene = &scene;
    // Installers are components on the scene's nodes, so the nodes must exist first. OnSceneLoaded
    // then finds the bindings made but the services not yet initialised.
    InstallFrom(scene.Root(), *_sceneContainer);
    _runtime.OnSceneLoaded.Raise(scene);
    _sceneContainer->Initialize();
}

void Application::UnloadNow(Scene& scene) {
    // Only the scene loaded last has a container; any other goes without touching the services.
    if (&scene != _installedScene) return _runtime.UnloadScene(scene);
    // The services are disposed while the nodes are there, and the nodes go while the services are.
    _sceneContainer->Dispose();
    _runtime.UnloadScene(scene);
    _sceneContainer.reset();
    _installedScene = nullptr;
}

void Application::UnloadAll() {
    while (_runtime.Scenes().size() > 1) UnloadNow(*_runtime.Scenes().back());
}

} // namespace Furrow

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Di/Container.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {

class Resources;

/// A run of a game: the runtime, the project container, and the loaded scene with its container.
/// Both containers can resolve the `Application`, its `Runtime` and its `Resources`.
class Application {
public:
    static constexpr const char* ProjectContextPath = "ProjectContext";
    static constexpr const char* ScenesFolder = "Scenes/";

    /// Nothing of the game runs yet, so the host can describe the screen and bind its services first.
    explicit Application(const Resources& resources);
    /// Raises the quit notice if nothing has, and takes the scene and then the project down.
    ~Application();

    static Application& Current();

    Furrow::Runtime& Runtime() { return _runtime; }
    Di::Container& ProjectContainer() { return *_project; }
    /// Null while no scene is loaded.
    Di::Container* SceneContainer() { return _sceneContainer.get(); }

    /// Builds and initialises the project container, and loads the first scene.
    /// Throws `ContentError` or `Di::CompositionError` when the game cannot start.
    void Start(const std::string& sceneName);

    /// At the end of the frame, replaces every scene but the persistent one. An unknown name logs an error.
    void LoadScene(std::string name) { _sceneToLoad = std::move(name); }
    /// At the end of the frame.
    void UnloadScene(std::string name) { _scenesToUnload.push_back(std::move(name)); }
    bool IsChangingScenes() const { return _sceneToLoad || !_scenesToUnload.empty(); }

private:
    void ChangeScenes();
    void LoadNow(const std::string& name);
    void UnloadNow(Scene& scene);
    void UnloadAll();
    void TickWith(Phase phase, void (Di::Container::*tick)());

    const Resources& _resources;
    Furrow::Runtime _runtime;
    std::unique_ptr<Di::Container> _project;
    std::unique_ptr<Di::Container> _sceneContainer;
    Scene* _installedScene = nullptr;
    std::optional<std::string> _sceneToLoad;
    std::vector<std::string> _scenesToUnload;
    Subscriptions _subscriptions;
    bool _started = false;
};

} // namespace Furrow

#pragma once

#include <memory>
#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Content/Resources.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Platform.h"

namespace Furrow {

/// The content, read with every type of the engine and the game. Throws `ContentError`.
std::unique_ptr<Resources> LoadGameContent(const ContentFiles& files);

/// One run of the game on a store, from launch to quit. The window, the page, the playtest driver and the tests all
/// start the game through this. The project container can resolve the `Platform` and the `IKeyValueStore`.
class GameRun {
public:
    static constexpr const char* FirstScene = "Farm";

    /// Nothing of the game runs yet, so the caller can describe the screen first.
    GameRun(const Resources& content, Services::IKeyValueStore& store, Services::Platform platform = {});

    /// Throws `ContentError` or `Di::CompositionError` when the game cannot start.
    void Start(const std::string& scene = FirstScene) { _application.Start(scene); }

    Furrow::Application& Application() { return _application; }
    Furrow::Runtime& Runtime() { return _application.Runtime(); }

    /// A service of the scene, or else of the project.
    template <class T>
    T& Resolve() {
        Di::Container* scene = _application.SceneContainer();
        return (scene ? *scene : _application.ProjectContainer()).Resolve<T>();
    }

private:
    Services::Platform _platform;
    /// Last, so that the game quits, and saves, while all that it was given is still there.
    Furrow::Application _application;
};

} // namespace Furrow

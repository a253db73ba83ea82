#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Routine.h"

namespace Furrow {

class Application;
class ICoroutineRunner;
class MapConfig;

/// Changes the scene behind the loading screen, by way of an empty one so that two maps are never held at once.
class MapService {
public:
    static constexpr const char* IntermediateSceneName = "IntermediateScene";

    MapService(ICoroutineRunner& runner, Application& application) : _runner(runner), _application(application) {}

    void LoadScene(const MapConfig& map, bool autoHideLoadingScreen);
    /// Ignored while a change is under way.
    void LoadNewScene(std::string sceneName, bool autoHideLoadingScreen, std::function<void()> onSceneLoaded = {});

private:
    Routine ChangeScene(std::string sceneName, bool autoHideLoadingScreen, std::function<void()> onSceneLoaded);
    Routine UnloadCurrentScene();

    ICoroutineRunner& _runner;
    Application& _application;
    RoutineHandle _loadNewSceneCoroutine;
};

} // namespace Furrow

/*
 * Runs a scene change as one coroutine: it shows the loading screen, swaps the current scene for
 * an empty one, pauses, loads the new scene, and then hides the screen if asked and calls back.
 * The coroutine's handle doubles as the lock that keeps a second change from starting meanwhile.
 */
#include "Common/Maps/MapService.h"

#include "Common/Maps/MapsConfig.h"
#include "Engine/Application/Application.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"
#include "Loading/UI_LoadingScreen.h"

namespace Furrow {

void MapService::LoadScene(const MapConfig& map, bool autoHideLoadingScreen) {
    LoadNewScene(map.SceneName, autoHideLoadingScreen);
}

void MapService::LoadNewScene(std::string sceneName, bool autoHideLoadingScreen, std::function<void()> onSceneLoaded) {
    // The onSceneLoaded of a request dropped here is never called.
    if (_loadNewSceneCoroutine.IsRunning()) return;
    _loadNewSceneCoroutine =
        _runner.StartCoroutine(ChangeScene(std::move(sceneName), autoHideLoadingScreen, std::move(onSceneLoaded)));
}

// The arguments are taken by value because they are used after suspensions, when a caller's own
// objects may be gone.
Routine MapService::ChangeScene(std::string sceneName, bool autoHideLoadingScreen,
                                std::function<void()> onSceneLoaded) {
    const Ref<UI_LoadingScreen> screen = UI_LoadingScreen::Instance();
    if (screen) screen->Show();
    co_await UnloadCurrentScene();
    _application.LoadScene(std::move(sceneName));
    while (_application.IsChangingScenes()) co_await NextFrame{};
    if (screen && autoHideLoadingScreen) screen->Hide();
    // Cleared before the callback, so that onSceneLoaded can itself ask for another scene.
    _loadNewSceneCoroutine = {};
    if (onSceneLoaded) onSceneLoaded();
}

Routine MapService::UnloadCurrentScene() {
    Runtime& runtime = _application.Runtime();
    // The name is copied before the next line makes another scene the active one.
    std::string current = runtime.ActiveScene().Name();
    runtime.SetActiveScene(runtime.CreateScene(IntermediateSceneName));
    _application.UnloadScene(std::move(current));
    // Assets stay for the whole run, so there are none to release; the pauses keep the screen from merely flashing.
    for (int pause = 0; pause < 2; ++pause) {
        co_await NextFrame{};
        co_await WaitRealSeconds{0.1};
    }
}

} // namespace Furrow

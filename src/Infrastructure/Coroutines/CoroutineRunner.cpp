/*
 * Starts routines on one of two nodes: one kept across scenes, and one replaced on each scene
 * load. `Initialize` has to run before a routine is started, as both references are unset until
 * then.
 */
#include "Infrastructure/Coroutines/CoroutineRunner.h"

#include "Engine/Scene/Runtime.h"

namespace Furrow {

RoutineHandle CoroutineRunner::StartCoroutine(Routine routine) {
    return _dontDestroyRunner->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineRunner::StartSceneCoroutine(Routine routine) {
    return _sceneRunner->StartRoutine(std::move(routine));
}

void CoroutineRunner::Initialize() {
    _sceneLoaded = Runtime::Current().OnSceneLoaded.Connect([this](Scene&) { CreateSceneRunner(); });
    Node& host = Node::Create("~CoroutineRunner");
    host.KeepAcrossScenes();
    _dontDestroyRunner = host.AddComponent<HostCoroutineRunner>();
    // Gives scene routines a host even before a scene load is signalled.
    CreateSceneRunner();
}

void CoroutineRunner::CreateSceneRunner() {
    // The host made before the first scene had no scene to go down with.
    if (_sceneRunner) _sceneRunner->SceneNode().Destroy();
    _sceneRunner = Node::Create("SceneCoroutineRunner").AddComponent<HostCoroutineRunner>();
}

} // namespace Furrow

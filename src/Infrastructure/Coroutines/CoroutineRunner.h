#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"

namespace Furrow {

/// Does nothing but be the component that routines run on.
class HostCoroutineRunner final : public Component {};

/// Keeps one host for the whole run, and a new one for every scene.
class CoroutineRunner final : public ICoroutineRunner,
                              public ISceneCoroutineRunner,
                              public Di::IInitializable,
                              public Di::IDisposable {
public:
    RoutineHandle StartCoroutine(Routine routine) override;
    void StopCoroutine(RoutineHandle routine) override { routine.Stop(); }
    RoutineHandle StartSceneCoroutine(Routine routine) override;
    void StopSceneCoroutine(RoutineHandle routine) override { routine.Stop(); }

    void Initialize() override;
    void Dispose() override { _sceneLoaded.Reset(); }

private:
    void CreateSceneRunner();

    Ref<HostCoroutineRunner> _dontDestroyRunner;
    Ref<HostCoroutineRunner> _sceneRunner;
    Subscription _sceneLoaded;
};

} // namespace Furrow

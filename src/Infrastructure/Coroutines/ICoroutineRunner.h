#pragma once

#include "Engine/Scene/Routine.h"

namespace Furrow {

/// Runs routines for services, on a host that lasts for the whole run.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(RoutineHandle routine) = 0;
};

/// The same, on a host that goes with the current scene.
class ISceneCoroutineRunner {
public:
    virtual ~ISceneCoroutineRunner() = default;
    virtual RoutineHandle StartSceneCoroutine(Routine routine) = 0;
    virtual void StopSceneCoroutine(RoutineHandle routine) = 0;
};

} // namespace Furrow

#pragma once

#include <memory>

#include "Engine/Scene/ContentObject.h"

namespace Furrow {

namespace Di {
class Container;
}

/// One thing that a tutorial waits for the player to do.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;
    /// A sequence does not move on to a step that is not available, and goes back from one.
    virtual bool IsAvailable() const { return true; }
    virtual bool IsCompleted() const = 0;
    /// May be called again after `Stop`.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void DoUpdate(float /*deltaTime*/) {}
    /// The sequence is over: drop any subscription.
    virtual void Clear() {}
};

/// A step as content describes it.
class TutorialStepData : public ContentObject {
public:
    virtual std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const = 0;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

class EventsBus;

// The order in which everything in the game happens.

/// Every physics step.
class FixedUpdateSchedule final : public Feature {
public:
    explicit FixedUpdateSchedule(ISystemFactory& factory);
};

/// Every frame, after the scene's ticking services.
class UpdateSchedule final : public Feature {
public:
    UpdateSchedule(ISystemFactory& factory, EventsBus& events);
};

/// Every frame, after animation.
class LateUpdateSchedule final : public Feature {
public:
    explicit LateUpdateSchedule(ISystemFactory& factory);
};

/// Timers, life times and scalers.
class CommonFeature final : public Feature {
public:
    explicit CommonFeature(ISystemFactory& factory);
};

/// Takes each entity that has `Destroy` out of the game, once every feature has let go of it.
class DestroyFeature final : public Feature {
public:
    explicit DestroyFeature(ISystemFactory& factory);
};

} // namespace Furrow

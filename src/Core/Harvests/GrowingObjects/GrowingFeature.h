#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Growth timers, and the cycles of what bears more than once.
class GrowingFeature final : public Feature {
public:
    explicit GrowingFeature(ISystemFactory& factory);
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Moves flying items, and settles those that arrive in the same pass.
class FlightItemFeature final : public Feature {
public:
    explicit FlightItemFeature(ISystemFactory& factory);
};

} // namespace Furrow

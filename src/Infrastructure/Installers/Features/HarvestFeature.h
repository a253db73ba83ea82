#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// What the farm does by itself: it grows, sells and gets weedy.
class HarvestFeature final : public Feature {
public:
    explicit HarvestFeature(ISystemFactory& factory);
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Swings the tool in hand, applies it at the impact, and puts it away again.
class ToolFeature final : public Feature {
public:
    explicit ToolFeature(ISystemFactory& factory);
};

} // namespace Furrow

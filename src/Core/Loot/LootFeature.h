#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Collects dropped items.
class LootFeature final : public Feature {
public:
    explicit LootFeature(ISystemFactory& factory);
};

} // namespace Furrow

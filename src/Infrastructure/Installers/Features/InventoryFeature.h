#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Notices what has changed in the inventories, and brings their views up to date.
class InventoryFeature final : public Feature {
public:
    explicit InventoryFeature(ISystemFactory& factory);
};

} // namespace Furrow

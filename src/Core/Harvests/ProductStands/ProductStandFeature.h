#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Stocks the stands, sells their goods and pays out their cash boxes.
class ProductStandFeature final : public Feature {
public:
    explicit ProductStandFeature(ISystemFactory& factory);
};

} // namespace Furrow

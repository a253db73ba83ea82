#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// Turns the hits of this frame into lost hit points, deaths and harvested goods.
class DamageFeature final : public Feature {
public:
    explicit DamageFeature(ISystemFactory& factory);
};

} // namespace Furrow

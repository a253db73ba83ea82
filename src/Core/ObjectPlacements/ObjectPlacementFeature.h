/*
 * Declares the feature that groups the systems of placement mode.
 */
#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

class ObjectPlacementFeature final : public Feature {
public:
    explicit ObjectPlacementFeature(ISystemFactory& factory);
};

} // namespace Furrow

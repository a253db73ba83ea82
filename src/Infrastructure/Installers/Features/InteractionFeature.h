#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

/// From the camera's ray to the tool's blow: finds what the player could act on, lets one kind of interaction have
/// the main button, and shows the result.
class InteractionFeature final : public Feature {
public:
    explicit InteractionFeature(ISystemFactory& factory);
};

} // namespace Furrow

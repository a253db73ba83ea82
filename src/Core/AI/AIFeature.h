#pragma once

#include "Common/Ecs/Feature.h"

namespace Furrow {

class TypeRegistry;

/// The walkers: villagers and hens.
class AIFeature final : public Feature {
public:
    explicit AIFeature(ISystemFactory& factory);
};

void RegisterAITypes(TypeRegistry& types);

} // namespace Furrow

#pragma once

#include "Core/Damages/Health.h"
#include "Core/Entities/StateLoader.h"

namespace Furrow {

/// Gives a new object full health, and takes away one that died before the save.
class HealthInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

class HealthLoader final : public StateLoader<HealthInitializer, Health> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

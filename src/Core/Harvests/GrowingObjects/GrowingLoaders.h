#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/GrowingObjects/GrowthCycles.h"

namespace Furrow {

/// Binds a saved timer, and tags the object as growing or ripe.
class GrowingInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

/// Binds the saved cycles, and tags the object by where it stands in them.
class GrowthCyclesInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

class GrowingLoader final : public StateLoader<GrowingInitializer, GrowingObject> {
public:
    using StateLoader::StateLoader;
};

class GrowthCyclesLoader final : public StateLoader<GrowthCyclesInitializer, GrowthCycles> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

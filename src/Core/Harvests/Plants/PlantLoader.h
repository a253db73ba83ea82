#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/Plants/Plant.h"

namespace Furrow {

/// Notes in the save which seed a plant came from. Nothing reads it back: the plant's template names its config.
class PlantInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

class PlantLoader final : public StateLoader<PlantInitializer, Plant> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"

namespace Furrow {

class AssetProvider;
class EntityRegistryService;

/// Tags a plant that was saved as belonging to a bed.
class GardenBedProductInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

/// Stands a bed's saved plant on it again, and lets the bag open for the bed.
class GardenBedInitializer {
public:
    GardenBedInitializer(AssetProvider& assets, EntityRegistryService& registry)
        : _assets(assets), _registry(registry) {}
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;

private:
    void ConnectSavedPlant(PackedEntity bed, GardenBedState& state) const;

    AssetProvider& _assets;
    EntityRegistryService& _registry;
};

class GardenBedProductLoader final : public StateLoader<GardenBedProductInitializer> {
public:
    using StateLoader::StateLoader;
};

class GardenBedLoader final : public StateLoader<GardenBedInitializer, GardenBed> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

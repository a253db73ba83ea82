#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/ObjectPlacements/Grids/Grid.h"

namespace Furrow {

class AssetProvider;
class EntityRegistryService;
class MapInfoProvider;

/// The object was put where its saved states say.
struct SavePositionAndRotation {};

/// Puts an object at its saved pose, which is how a moved object of the scene stays moved.
class ObjectPlacementInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

/// Gives an object that has a saved footprint its `GridObject`.
class GridObjectInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

/// Binds a grid's saved occupancy, and links the objects that it names to the grid. The place of an object that is not
/// there, for it was left out at load, is freed.
class GridInitializer {
public:
    GridInitializer(AssetProvider& assets, EntityRegistryService& registry, MapInfoProvider& map)
        : _assets(assets), _registry(registry), _map(map) {}
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;

private:
    AssetProvider& _assets;
    EntityRegistryService& _registry;
    MapInfoProvider& _map;
};

class ObjectPlacementLoader final : public StateLoader<ObjectPlacementInitializer> {
public:
    using StateLoader::StateLoader;
};

class GridObjectLoader final : public StateLoader<GridObjectInitializer> {
public:
    using StateLoader::StateLoader;
};

class GridLoader final : public StateLoader<GridInitializer, Grid> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

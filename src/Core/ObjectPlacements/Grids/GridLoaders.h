#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/ObjectPlacements/Grids/Grid.h"

namespace Furrow {

class AssetProvider;
class EntityRegistryService;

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

/// Binds a grid's saved occupancy, and links the objects that it names to the grid. An id with no object keeps its
/// place, for a build that can make the object.
class GridInitializer {
public:
    GridInitializer(AssetProvider& assets, EntityRegistryService& registry) : _assets(assets), _registry(registry) {}
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;

private:
    AssetProvider& _assets;
    EntityRegistryService& _registry;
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

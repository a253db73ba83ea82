#pragma once

namespace Furrow::Di {
class Container;
}

namespace Furrow {

class AssetProvider;
class EntityFactory;
class EntityRegistryService;
class MapInfoProvider;

/// Makes an entity of every active node that the scene gives a converter, and finds it its saved states.
class MapObjectsLoadService {
public:
    MapObjectsLoadService(EntityFactory& entities, MapInfoProvider& map, EntityRegistryService& registry)
        : _entities(entities), _map(map), _registry(registry) {}
    void Load();

private:
    EntityFactory& _entities;
    MapInfoProvider& _map;
    EntityRegistryService& _registry;
};

/// Makes again the objects that were made during play. One that cannot be made stays in the save as it is, and keeps
/// its place on its grid and in the building shop's count, for a build that can make it.
class LoadSaveEntitiesService {
public:
    LoadSaveEntitiesService(EntityFactory& entities, MapInfoProvider& map, AssetProvider& assets,
                            const EntityRegistryService& registry)
        : _entities(entities), _map(map), _assets(assets), _registry(registry) {}
    void Load();

private:
    EntityFactory& _entities;
    MapInfoProvider& _map;
    AssetProvider& _assets;
    const EntityRegistryService& _registry;
};

/// Brings the map's entities into being: the scene's own, what a new game starts with, and what the save adds.
/// The steps are listed in `Infrastructure/Installers/LoadOrder.cpp`.
class EntityLoadService {
public:
    explicit EntityLoadService(Di::Container& container) : _container(container) {}
    void Load();

private:
    Di::Container& _container;
};

} // namespace Furrow

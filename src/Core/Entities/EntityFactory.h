#pragma once

#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class EntityRegistryService;
class EntityState;
class MapInfoProvider;
class Node;
struct PrefabData;

/// Makes entities and ties them to their saved states. It runs no initializer: `CoreFactory` does that.
class EntityFactory {
public:
    EntityFactory(Ecs::World& world, MapInfoProvider& map, EntityRegistryService& registry)
        : _world(world), _map(map), _registry(registry) {}

    PackedEntity Register(Node& node);
    /// An object that is not saved.
    PackedEntity Create(const Node& prefab, Vec3 position, Quat rotation);
    /// An object that comes back at the next start, unless `localSave` keeps its states to itself.
    PackedEntity Create(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid,
                        bool localSave = false);
    /// Writes only the states, from which the load will make the object.
    EntityState& CreateForSave(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid);

private:
    Ecs::World& _world;
    MapInfoProvider& _map;
    EntityRegistryService& _registry;
};

} // namespace Furrow

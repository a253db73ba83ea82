#pragma once

#include <functional>
#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class CoreInitializer;
class EntityFactory;
class EntityState;
class Node;
struct PrefabData;

/// Makes objects during play, ready for the systems.
class CoreFactory {
public:
    /// Fills a new object's states before the initializers read them.
    using InitState = std::function<void(EntityState&, PackedEntity)>;

    CoreFactory(EntityFactory& entities, CoreInitializer& initializer)
        : _entities(entities), _initializer(initializer) {}

    /// An object that comes back at the next start, unless `localSave` keeps its states to itself.
    PackedEntity CreateAndInit(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid,
                               const InitState& initStateBeforeInitialization = {}, bool localSave = false);
    /// An object that is not saved.
    PackedEntity CreateAndInit(const Node& prefab, Vec3 position, Quat rotation);
    PackedEntity RegisterAndInit(Node& node);
    EntityState& CreateForSave(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid);

private:
    EntityFactory& _entities;
    CoreInitializer& _initializer;
};

} // namespace Furrow

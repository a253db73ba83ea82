/*
 * Makes entities and initialises them in one call, from prefab data, a prefab node or an existing
 * node. `EntityFactory` makes or registers the entity first, and `CoreInitializer` then works on
 * the result. `CreateForSave` is the exception: it returns a saved state and initialises nothing.
 */
#include "Core/Entities/CoreFactory.h"

#include "Core/Entities/CoreInitializer.h"
#include "Core/Entities/EntityFactory.h"
#include "Core/Entities/EntityStateHolder.h"

namespace Furrow {

PackedEntity CoreFactory::CreateAndInit(const PrefabData& prefab, Vec3 position, Quat rotation, const std::string& guid,
                                        const InitState& initStateBeforeInitialization, bool localSave) {
    const PackedEntity entity = _entities.Create(prefab, position, rotation, guid, localSave);
    // Runs between the two steps, so that the initialisation finds what the caller has put into
    // the saved state. The state is dereferenced here, so an entity made with a callback must have
    // one.
    if (initStateBeforeInitialization) initStateBeforeInitialization(*SavedStateOf(entity), entity);
    _initializer.Initialize(entity);
    return entity;
}

PackedEntity CoreFactory::CreateAndInit(const Node& prefab, Vec3 position, Quat rotation) {
    const PackedEntity entity = _entities.Create(prefab, position, rotation);
    _initializer.Initialize(entity);
    return entity;
}

PackedEntity CoreFactory::RegisterAndInit(Node& node) {
    const PackedEntity entity = _entities.Register(node);
    _initializer.Initialize(entity);
    return entity;
}

EntityState& CoreFactory::CreateForSave(const PrefabData& prefab, Vec3 position, Quat rotation,
                                        const std::string& guid) {
    return _entities.CreateForSave(prefab, position, rotation, guid);
}

} // namespace Furrow

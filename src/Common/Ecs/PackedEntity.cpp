/*
 * Reaches an entity's world with a check: World() still serves a stale entity, while LiveWorld(),
 * behind Get and GetOrCreate, throws for it.
 */
#include "Common/Ecs/PackedEntity.h"

#include <stdexcept>

namespace Furrow {

Ecs::World& PackedEntity::World() const {
    if (IsEmpty()) throw std::logic_error("The entity is empty");
    return *Entity.World;
}

Ecs::World& PackedEntity::LiveWorld() const {
    if (!IsValid()) throw std::logic_error("The entity is empty or gone");
    return *Entity.World;
}

} // namespace Furrow

#pragma once

#include <memory>

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class EntityState;

/// The entity's saved states: the map's own record, or a private one that is never stored. The holder shares in it,
/// so records that point into it stay good for as long as the entity lives.
struct EntityStateHolder {
    std::shared_ptr<Furrow::EntityState> EntityState;
};

/// The object was made during play, so its saved states go when it does.
struct TemporaryObjectTag {};

/// Null for an entity that has no saved states.
inline EntityState* SavedStateOf(PackedEntity entity) {
    const auto* holder = entity.Find<EntityStateHolder>();
    return holder ? holder->EntityState.get() : nullptr;
}

} // namespace Furrow

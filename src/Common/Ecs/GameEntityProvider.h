#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

/// Marks the one entity that carries the records of the game as a whole.
struct Game {};

class GameEntityProvider {
public:
    PackedEntity Entity() const { return _entity; }
    void SetEntity(PackedEntity entity) { _entity = entity; }

private:
    PackedEntity _entity;
};

} // namespace Furrow

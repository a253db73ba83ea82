#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class CharacterProvider {
public:
    /// The player; empty until the scene's first update pass.
    PackedEntity Entity() const { return _entity; }
    void SetEntity(PackedEntity entity) { _entity = entity; }

private:
    PackedEntity _entity;
};

} // namespace Furrow

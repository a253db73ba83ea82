#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class Node;

/// Stands an object on a spot of another, so that it moves with that one and is destroyed with it.
void MountEntity(PackedEntity entity, PackedEntity parent, Node& spot);

} // namespace Furrow

#pragma once

#include <vector>

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

struct EcsParent {
    PackedEntity Entity;
};

/// In the order they were attached.
struct EcsChilds {
    std::vector<PackedEntity> Childs;
};

/// Links between entities: a child is destroyed with its parent.
namespace EcsParentFactory {

void SetParent(PackedEntity entity, PackedEntity parent);
void Unparent(PackedEntity entity);
/// The children, and when recursive then the descendants of each in turn.
std::vector<PackedEntity> GetChilds(PackedEntity entity, bool recursive);

/// The living children that have a T.
template <class T>
std::vector<PackedEntity> GetChilds(PackedEntity entity) {
    auto childs = GetChilds(entity, false);
    std::erase_if(childs, [](PackedEntity child) { return !child.Has<T>(); });
    return childs;
}

} // namespace EcsParentFactory

} // namespace Furrow

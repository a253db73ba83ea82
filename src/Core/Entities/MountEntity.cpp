/*
 * The node gets its new parent before its local pose is reset, so that the pose counts from the
 * spot.
 */
#include "Core/Entities/MountEntity.h"

#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/EntityRecords.h"

namespace Furrow {

void MountEntity(PackedEntity entity, PackedEntity parent, Node& spot) {
    Node& node = *entity.Get<TransformComponent>().Transform;
    node.SetParent(&spot);
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    EcsParentFactory::SetParent(entity, parent);
}

} // namespace Furrow

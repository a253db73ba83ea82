/*
 * Describes the effect data to a field visitor, and posts each request on an entity of its own for
 * SpawnEffectSystem to use up.
 */
#include "Common/Ecs/Effects/EffectRequests.h"

#include "Common/Ecs/EcsFactory.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void SpawnEffectData::Fields(FieldVisitor& field) {
    field("Prefab", Prefab);
    field("LifeTime", LifeTime);
}

void EffectRequests::SpawnEffectRequest(Ecs::World& world, const SpawnEffectData& data, Vec3 point, Quat rotation,
                                        Node* parent, PackedEntity parentEntity) {
    // Inside this function its own name hides the record type, hence the qualified name.
    EcsFactory::AddNew(world, Furrow::SpawnEffectRequest{data, point, rotation, parent, parentEntity});
}

} // namespace Furrow

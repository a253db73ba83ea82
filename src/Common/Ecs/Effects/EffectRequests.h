#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

/// A visual effect, and the seconds after which it is taken away.
struct SpawnEffectData {
    Furrow::Prefab<> Prefab;
    float LifeTime = 0;

    bool IsValid() const { return static_cast<bool>(Prefab); }
    void Fields(FieldVisitor& field);
};

struct SpawnEffectRequest {
    SpawnEffectData Data;
    Vec3 SpawnPoint;
    Quat Rotation;
    Ref<Node> Parent;
    PackedEntity ParentEntity;
};

namespace EffectRequests {

/// Data with no template is dropped. Given a parent node and its entity, the effect follows the one and ends with
/// the other.
void SpawnEffectRequest(Ecs::World& world, const SpawnEffectData& data, Vec3 point, Quat rotation = {},
                        Node* parent = nullptr, PackedEntity parentEntity = {});

} // namespace EffectRequests

} // namespace Furrow

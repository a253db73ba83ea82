/*
 * Turns each effect request into a node with an entity, hung on a parent if one is given, and
 * leaves its removal to the LifeTime record.
 */
#include "Common/Ecs/Effects/EffectFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/ProxyFeature.h"
#include "Engine/Animation/ParticleSystem.h"

namespace Furrow {

void SpawnEffectSystem::Run() {
    for (auto [entity, posted] : _requests) {
        // The record goes with its entity, so its contents are moved out before the delete.
        // Invalid data is used up the same way, but spawns nothing.
        const SpawnEffectRequest request = std::move(posted);
        _world.Delete(entity);
        if (request.Data.IsValid()) Spawn(request);
    }
}

void SpawnEffectSystem::Spawn(const SpawnEffectRequest& request) {
    Node& node = Instantiate(request.Data.Prefab, request.SpawnPoint, request.Rotation);
    // The life time takes the node away, together with its entity.
    auto* particles = node.GetComponent<Animation::ParticleSystem>();
    // Only a particle system on the effect's root node is looked at, not those on its children.
    if (particles && particles->StopAction() == Animation::ParticleStopAction::Destroy) {
        particles->SetStopAction(Animation::ParticleStopAction::None);
    }

    const PackedEntity effect = EcsFactory::RegisterInEcs(node, _world);
    // A parent node whose entity is empty or gone is ignored: the effect then stays where it was
    // spawned and ends by its life time alone.
    if (request.Parent && request.ParentEntity.IsValid()) {
        node.SetParent(request.Parent);
        EcsParentFactory::SetParent(effect, request.ParentEntity);
    }
    effect.GetOrCreate<LifeTime>().Value = request.Data.LifeTime;
}

EffectFeature::EffectFeature(ISystemFactory& factory) { ProxyFeature(*this, factory).Add<SpawnEffectSystem>(); }

} // namespace Furrow

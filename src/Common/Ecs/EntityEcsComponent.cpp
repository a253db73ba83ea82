#include "Common/Ecs/EntityEcsComponent.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/ProxyEcsRequests.h"
#include "Engine/Scene/Scene.h"

namespace Furrow {

void EntityEcsComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) { world.Add<NewEntityTag>(entity); }

void EntityEcsComponent::Destroy() {
    if (Entity().IsValid()) Entity().GetOrCreate<Furrow::Destroy>();
}

// A node outlasts its entity by the rest of a frame, in which the slot may get a new owner; so both of these ask for
// a living entity, not just a registered one.
void EntityEcsComponent::OnEnable() {
    if (Entity().IsValid()) ProxyEcsRequests::EnableRequest(EcsEntityId(), EcsWorld());
}

void EntityEcsComponent::OnDisable() {
    const Scene* scene = SceneNode().OwningScene();
    if (scene && scene->IsLoaded() && Entity().IsValid()) ProxyEcsRequests::DisableRequest(EcsEntityId(), EcsWorld());
}

} // namespace Furrow

/*
 * Destroys entities marked with Destroy in three steps: mark and detach the descendants, destroy
 * the scene nodes, delete the entities. The order matters, because the second step finds a node
 * through a record on the entity that the third deletes.
 */
#include "Common/Ecs/Destroying/DestroySystems.h"

#include "Common/Ecs/EcsFactory.h"

namespace Furrow {

void UnpackChildsBeforeDestroySystem::Run() {
    for (const Ecs::Entity parent : _parents.Entities()) {
        for (const PackedEntity child : EcsParentFactory::GetChilds(_parents.World().Pack(parent), true)) {
            // The list may still name a child whose entity is gone.
            if (!child.IsValid()) continue;
            child.GetOrCreate<Destroy>();
            EcsParentFactory::Unparent(child);
            // Once detached, the node no longer goes with its parent's; the mark on its own entity
            // takes care of it.
            if (Node* node = EcsFactory::NodeOf(child)) node->SetParent(nullptr, Keep::LocalPose);
        }
    }
}

void SceneNodeDestroySystem::Run() {
    for (auto [entity, link] : _doomed) {
        if (link.SceneNode) link.SceneNode->Destroy();
    }
}

void DestroyEntitySystem::Run() {
    Ecs::World& world = _doomed.World();
    for (const Ecs::Entity entity : _doomed) {
        // Or a long-lived parent would collect a stale entry for every child it ever had.
        EcsParentFactory::Unparent(world.Pack(entity));
        world.Delete(entity);
    }
}

} // namespace Furrow

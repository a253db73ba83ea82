/*
 * Sets or clears DisabledTag by the node's present activity and uses up the requests.
 */
#include "Common/Ecs/DisableSystem.h"

#include "Common/Ecs/EcsFactory.h"

namespace Furrow {

void DisableSystem::Run() {
    for (auto [entity, request] : _disables) Settle(entity, request.Entity);
    for (auto [entity, request] : _enables) Settle(entity, request.Entity);
}

void DisableSystem::Settle(Ecs::Entity request, PackedEntity target) {
    if (const Node* node = EcsFactory::NodeOf(target)) {
        // The kind of request plays no part, so a disable and an enable for one node in the same
        // run give the same tag.
        EcsFactory::AddOrDel<DisabledTag>(target, !node->ActiveInHierarchy());
    }
    // Done even for a target without a node, or the request would come up again on the next run.
    ProxyEcsRequests::DeleteRequest(request, _world);
}

} // namespace Furrow

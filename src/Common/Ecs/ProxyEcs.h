#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"

/// Component searches that know where one entity's nodes end and another's begin. Inactive nodes count.
namespace Furrow::ProxyEcs {

/// Every T on the node, and then depth first below each child that `enters` accepts.
template <class T, class Enters>
void Collect(const Node& node, std::vector<T*>& found, const Enters& enters) {
    for (T* component : node.GetComponents<T>()) found.push_back(component);
    for (const auto& child : node.Children()) {
        if (enters(*child)) Collect(*child, found, enters);
    }
}

/// Leaves out each child that carries a converter, with all below it.
template <class T>
std::vector<T*> GetComponentsInChildren(const Node& root) {
    std::vector<T*> found;
    Collect(root, found, [](const Node& child) { return !child.GetComponent<AEcsComponent>(); });
    return found;
}

/// Goes down only through children that carry a `HostEcsComponent`.
template <class T>
std::vector<T*> GetHostEcsComponentsInChildren(const Node& root) {
    std::vector<T*> found;
    Collect(root, found, [](const Node& child) { return child.GetComponent<HostEcsComponent>() != nullptr; });
    return found;
}

/// Stops on each branch at the first node below the root that carries a T.
template <class T>
std::vector<T*> GetUntilFindingHostEcsComponentsInChildren(const Node& root) {
    std::vector<T*> found;
    Collect(root, found,
            [&](const Node& child) { return child.Parent() == &root || !child.Parent()->GetComponent<T>(); });
    return found;
}

} // namespace Furrow::ProxyEcs

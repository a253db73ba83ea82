#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// Copies trees in two steps: first every node and component, and then their fields, whose references can by then
/// be led to the copies.
class TreeCopier {
public:
    using Pair = std::pair<Component*, Ref<Component>>;

    /// The copy is outside every scene.
    std::unique_ptr<Node> CopyStructure(const Node& original);
    /// A reference to something that has been removed from the copy since becomes empty.
    void CopyFields();

    /// The originals and their copies.
    const std::vector<Pair>& Components() const { return _components; }

private:
    std::vector<std::pair<Node*, Node*>> _nodes;
    std::vector<Pair> _components;
};

/// Copies the children of the original, as one whole, under the parent.
void InstantiateChildren(const Node& original, Node& parent);

} // namespace Furrow

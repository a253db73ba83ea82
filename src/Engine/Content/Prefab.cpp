/*
 * Copies node trees and places the copy under a parent, and finds the component in a copy that
 * matches one in the original.
 */
#include "Engine/Content/Prefab.h"

#include "Engine/Content/TreeCopier.h"

namespace Furrow {
namespace {

std::unique_ptr<Node> CopyTree(const Node& original) {
    TreeCopier copier;
    auto copy = copier.CopyStructure(original);
    // Comes after the whole structure, because a Ref is copied by asking its target for its
    // counterpart.
    copier.CopyFields();
    return copy;
}

} // namespace

Node& Instantiate(const Node& original, Node* parent) { return Node::Adopt(CopyTree(original), parent); }

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
    auto copy = CopyTree(original);
    // Turns the world pose into a local one before Adopt, so the copy joins the tree already in
    // place. With the parent turned 90 degrees and 120 wanted about the same axis, the local turn
    // is 30.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Node::Adopt(std::move(copy), parent);
}

// Doomed components are not counted, as the copy has none of them: for A, doomed B and C, the
// counterpart of C is at index 1.
Component& CounterpartOn(Node& copy, const Component& original) {
    std::size_t index = 0;
    for (const auto& component : original.SceneNode().Components()) {
        if (component.get() == &original) break;
        if (!component->IsDoomed()) ++index;
    }
    if (original.IsDoomed()) Detail::ThrowEmptyReference();
    return *copy.Components()[index];
}

} // namespace Furrow

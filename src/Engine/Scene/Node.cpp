/*
 * Keeps the scene's tree and works out world poses and activity from it. The transform setters
 * write only local values and mark the node and those below as stale; the world matrix and
 * rotation are computed on the next read, parents first. Activity runs down the tree: the new
 * state is spread over all nodes first, and then the components touched get their Refresh. Attach
 * and Detach move ownership and leave activity alone, so Adopt and SetParent follow them with
 * RefreshActivity. Destroy only queues a node with the runtime, and DestroyNow does the work.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/Runtime.h"

namespace Furrow {
namespace {

/// A scale of zero cannot be undone, so it leaves the axis at zero.
Vec3 DivideByScale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

} // namespace

Node& Node::Create(std::string name, Node* parent) { return Adopt(std::make_unique<Node>(std::move(name)), parent); }

Node& Node::Adopt(std::unique_ptr<Node> tree, Node* parent) {
    Node& node = *tree;
    (parent ? *parent : Runtime::Current().ActiveScene().Root()).Attach(std::move(tree));
    node.RefreshActivity();
    return node;
}

void Node::Destroy() {
    if (_doomed) return;
    // A scene's root and a node outside every scene are refused.
    if (!OwningScene() || _rootOf)
        throw std::logic_error(_name + " is not a node of a scene, so it cannot be destroyed");
    _doomed = true;
    Runtime::Current()._doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    _doomed = true;
    // Through the usual way, so that every component is disabled before the first is destroyed.
    SetActive(false);
    // Listed up front as Refs, since an OnDestroy call may change the tree or delete a component
    // in it.
    std::vector<Ref<Component>> components;
    const auto collect = [&components](const auto& self, Node& node) -> void {
        for (const auto& component : node._components) components.emplace_back(component.get());
        for (const auto& child : node._children) self(self, *child);
    };
    collect(collect, *this);
    for (const auto& component : components) {
        // An earlier call may have taken it out of the tree, and so saved it.
        if (component && component->SceneNode().IsUnder(*this)) component->NotifyDestroyed();
    }
    // The returned owner is dropped here, which deletes the node and all still under it.
    Detach();
}

void Node::DestroyNow(Component& component) {
    component.NotifyDestroyed();
    const auto place = std::find_if(_components.begin(), _components.end(),
                                    [&component](const auto& held) { return held.get() == &component; });
    // Taken out of the list before it is deleted, so that its destructor does not run while the
    // list is being changed.
    const std::unique_ptr<Component> taken = std::move(*place);
    _components.erase(place);
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + _name : _name; }

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (_layer == layer) return;
    _layer = layer;
    // What mirrors the node's pose elsewhere mirrors its layer too.
    MarkStale();
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole tree has its new state before the first call, which may change the tree again.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // The top of a tree is active only as a scene's root, which is why nothing wakes in a
    // template. Where the state stays the same, the nodes below cannot change either.
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _rootOf != nullptr);
    if (_activeInHierarchy == active) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

Scene* Node::OwningScene() const { return _parent ? _parent->OwningScene() : _rootOf; }

void Node::KeepAcrossScenes() { SetParent(&Runtime::Current().PersistentScene().Root()); }

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent && OwningScene()) parent = &OwningScene()->Root();
    // IsUnder is true for the node itself too, so no node can end up inside its own tree. A root
    // has no parent to leave and is refused.
    if (!_parent || !parent || parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot take that parent");
    if (parent == _parent) return;

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->Attach(Detach());
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // With a world scale of 6 under a parent scaled by 2, the local scale becomes 3.
        SetLocalScale(DivideByScale(scale, parent->WorldScale()));
    }
    for (const auto& component : _components) component->OnHierarchyChanged();
    // Only now, in the new place: a move between two active parents makes no OnDisable or OnEnable
    // call.
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::Attach(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    _children.back()->MarkStale();
}

int Node::SiblingIndex() const {
    // From the back, because it is the young nodes that move and go.
    int index = _parent ? _parent->ChildCount() - 1 : 0;
    while (index > 0 && &_parent->Child(index) != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + Math::Clamp(index, 0, _parent->ChildCount() - 1);
    // Moving A to 2 in A, B, C, D gives B, C, A, D; moving D to 1 gives A, D, B, C.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    if (from == to) return;
    for (const auto& component : _components) component->OnHierarchyChanged();
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::FindByPathEnd(std::string_view names, Inactive inactive) {
    std::vector<Node*> found;
    const auto search = [&](const auto& self, Node& node) -> void {
        if (node.PathEndsWith(names)) found.push_back(&node);
        for (const auto& child : node._children) {
            if (child->IsSearched(inactive)) self(self, *child);
        }
    };
    search(search, *this);
    return found;
}

bool Node::PathEndsWith(std::string_view names) const {
    const std::size_t slash = names.rfind('/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is compared.
    // For "Stand1/CashBox" this node must be CashBox and its parent Stand1.
    if (_rootOf || names.substr(slash + 1) != _name) return false;
    return slash == names.npos || (_parent && _parent->PathEndsWith(names.substr(0, slash)));
}

void Node::SetLocalPosition(Vec3 position) {
    if (_localPosition == position) return;
    _localPosition = position;
    MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
    rotation = Math::Normalized(rotation);
    if (_localRotation == rotation) return;
    _localRotation = rotation;
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    MarkStale();
}

void Node::MarkStale() {
    // Reading a node refreshes those above it, so everything under a stale node is stale already.
    if (_stale) return;
    // Listeners hear of the first change only, until a read clears the flag.
    _stale = true;
    if (_watched) {
        for (const auto& component : _components) component->OnTransformChanged();
    }
    for (const auto& child : _children) child->MarkStale();
}

void Node::RefreshWorld() const {
    _world = Math::Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const Node* parent = Parent()) {
        // WorldMatrix also refreshes the parent's rotation, which the next line reads directly, so
        // the order matters.
        _world = parent->WorldMatrix() * _world;
        _worldRotation = parent->_worldRotation * _localRotation;
    }
    _stale = false;
}

Quat Node::Rotation() const {
    if (_stale) RefreshWorld();
    return _worldRotation;
}

Vec3 Node::WorldScale() const { return Parent() ? Parent()->WorldScale() * _localScale : _localScale; }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The world rotation is parent * local, so the parent's conjugate, the inverse of a unit
    // quaternion, gives the local one.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::Rotate(Vec3 axis, float degrees) { SetLocalRotation(_localRotation * Math::AngleAxis(degrees, axis)); }

void Node::LookAt(Vec3 point) {
    if (point != Position()) SetRotation(Math::LookRotation(point - Position()));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes each node's transform from the top down, position first, then rotation, then scale:
    // at position 2 with scale 4 and no rotation, 10 becomes (10 - 2) / 4 = 2.
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return DivideByScale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    // An active node wakes the component within this call, so _node must be set first.
    added.Refresh();
    return added;
}

} // namespace Furrow

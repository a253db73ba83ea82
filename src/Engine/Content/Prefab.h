#pragma once

#include <concepts>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// A template from the resource folder, seen through its root node or through a component on that root. It can be
/// read like any tree, but nothing in it ever wakes, and nothing may change it.
template <class T = Node>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const T* prototype) : _prototype(prototype) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Prefab(const Prefab<Derived>& other)
        : _prototype(other.Get()) {}

    explicit operator bool() const { return _prototype != nullptr; }
    const T* Get() const { return _prototype; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!_prototype) Detail::ThrowEmptyReference();
        return *_prototype;
    }
    friend bool operator==(const Prefab&, const Prefab&) = default;

private:
    const T* _prototype = nullptr;
};

/// Copies a template, or a live tree, under the parent or to the top of the active scene, keeping its local pose and
/// its name. Only listed fields are copied, and references into the tree lead into the copy. The copy has woken by
/// the time this returns.
Node& Instantiate(const Node& original, Node* parent = nullptr);
/// The same, at a pose in the world.
Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

/// The component of `copy` that stands where `original` stands on its own node.
Component& CounterpartOn(Node& copy, const Component& original);

/// Copies the component's whole node, and gives the component's copy.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, const Placement&... placement) {
    return static_cast<T&>(CounterpartOn(Instantiate(original.SceneNode(), placement...), original));
}

/// Throws for an empty template.
template <class T, class... Placement>
T& Instantiate(const Prefab<T>& prefab, const Placement&... placement) {
    return Instantiate(*prefab, placement...);
}

} // namespace Furrow

#pragma once

#include <string>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// The node that the entity was made from.
struct SceneNodeComponent {
    Ref<Node> SceneNode;

    Node* Transform() const { return SceneNode; }
};

struct TransformComponent {
    Ref<Node> Transform;
};

/// The id that the entity's states are saved under.
struct GuidHolder {
    std::string Id;
};

/// Lets systems reach a component of the entity's node.
template <class T>
struct RefComponent {
    Ref<T> Value;
};

/// Sends the entity, its children and its node through the destroy feature. Inside a component, whose own `Destroy`
/// hides it, this is `Furrow::Destroy`.
struct Destroy {};

/// The entity's node is inactive.
struct DisabledTag {};

/// The entity was registered since the last update pass began.
struct NewEntityTag {};

/// A mark that lasts until the next update pass begins.
struct NewTag {};

/// Seconds until the entity is destroyed.
struct LifeTime {
    float Value = 0;
};

} // namespace Furrow

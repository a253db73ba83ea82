#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

class Scene;

/// What a node keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive nodes.
enum class Inactive { Skip, Include };

/// An object of the scene and its transform. It owns its children and its components; hold a `Ref` to keep hold of
/// one beyond the current call.
class Node final : public Object {
public:
    /// Makes a node outside every scene, where nothing wakes: the root of a template or of a tree being built.
    explicit Node(std::string name) : _name(std::move(name)) {}

    /// Makes an empty, active node under the parent, or at the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Puts a tree that was built outside under the parent, or at the top of the active scene, and wakes it.
    static Node& Adopt(std::unique_ptr<Node> tree, Node* parent = nullptr);
    /// The node and all under it go at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down: "Stand1/CashBox".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; see `Engine/Content/Layers.h`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a template.
    Scene* OwningScene() const;
    /// Moves the node to the top of the scene that no load replaces.
    void KeepAcrossScenes();

    /// Null at the top of a scene.
    Node* Parent() const { return _parent && !_parent->_rootOf ? _parent : nullptr; }
    /// Null moves the node to the top of its scene. The node becomes the last child.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// Not to be walked while children come or go.
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True also for the node itself.
    bool IsUnder(const Node& ancestor) const;
    /// The node at a path of names below this one.
    Node* Find(std::string_view path) const;
    /// Every node at or below this one whose path ends in those names, depth first.
    std::vector<Node*> FindByPathEnd(std::string_view names, Inactive inactive);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& WorldMatrix() const {
        if (_stale) RefreshWorld();
        return _world;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the top down, which is exact as long as nothing is sheared.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// About one of the node's own axes.
    void Rotate(Vec3 axis, float degrees);
    void LookAt(Vec3 point);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ContentObject::Make<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// In all of these T is a component class or an interface that a component implements.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// This node first, whatever its activity, and then depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectBelow(found, inactive);
        return found;
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class Component;
    friend class Runtime;
    friend class Scene;
    friend class TemplateReader;

    template <class T>
    static T* As(Component& component) {
        return component.IsDoomed() ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const auto& child : _children) {
            if (child->IsSearched(inactive)) child->CollectBelow(found, inactive);
        }
    }

    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    bool PathEndsWith(std::string_view names) const;
    std::unique_ptr<Node> Detach();
    void Attach(std::unique_ptr<Node> child);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkStale();
    void RefreshWorld() const;
    void DestroyNow();
    void DestroyNow(Component& component);

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    Scene* _rootOf = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _world;
    mutable Quat _worldRotation;
    int _layer = 0;
    mutable bool _stale = true;
    bool _watched = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
};

} // namespace Furrow

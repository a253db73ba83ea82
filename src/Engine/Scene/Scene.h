#pragma once

#include <string>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// A named set of nodes that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : _root(std::move(name)) {
        _root._rootOf = this;
        _root._activeInHierarchy = true;
    }

    const std::string& Name() const { return _root.Name(); }
    /// False once its unloading has begun.
    bool IsLoaded() const { return _loaded; }
    /// Holds the scene's top nodes. It is for searching: those nodes do not report it as their parent.
    Node& Root() { return _root; }

private:
    friend class Runtime;

    Node _root;
    bool _loaded = true;
};

} // namespace Furrow

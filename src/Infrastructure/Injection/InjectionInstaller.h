#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// Hands the project's services to `ISceneObjectInjectable` components as its node wakes, so it goes before them
/// in the list of components. Unless it is given a list of nodes, it serves its own and all under it.
class InjectionInstaller final : public Component {
public:
    void SetInjectableObjects(std::vector<Ref<Node>> objects) { _injectableObjects = std::move(objects); }

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    std::vector<Ref<Node>> _injectableObjects;
};

} // namespace Furrow

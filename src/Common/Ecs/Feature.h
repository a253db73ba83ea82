#pragma once

#include <memory>
#include <vector>

#include "Engine/Ecs/System.h"

namespace Furrow {

class ISystemFactory;

/// Systems that join a group as one block. A feature lists them in its constructor, with `ProxyFeature`.
class Feature {
public:
    virtual ~Feature() = default;

    std::vector<std::unique_ptr<Ecs::ISystem>>& GetSystems() { return _systems; }

private:
    std::vector<std::unique_ptr<Ecs::ISystem>> _systems;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow::Di {
class Container;
}

namespace Furrow {

// Both classes take their steps from the container as they run, since some steps make objects themselves and so
// depend on `CoreFactory`. The two lists, in `Infrastructure/Installers/LoadOrder.cpp`, keep the same order.

/// Runs every kind of initializer on a new object. Each decides for itself whether the object is one of its own.
class CoreInitializer {
public:
    explicit CoreInitializer(Di::Container& container) : _container(container) {}
    void Initialize(PackedEntity entity);

private:
    template <class Initializer>
    void Run(PackedEntity entity);

    Di::Container& _container;
};

/// Runs every kind of loader, once the map's entities exist.
class CoreEntityLoader {
public:
    explicit CoreEntityLoader(Di::Container& container) : _container(container) {}
    void Load();

private:
    template <class Loader>
    void Run();

    Di::Container& _container;
};

} // namespace Furrow

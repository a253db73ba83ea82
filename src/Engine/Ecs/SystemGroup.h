#pragma once

#include <memory>
#include <vector>

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow::Ecs {

/// Takes a component from every entity that has it, at its place in a group.
template <class T>
class DelHereSystem final : public IRunSystem {
public:
    explicit DelHereSystem(World& world) : _holders(world), _pool(world.Pool<T>()) {}

    void Run() override {
        for (const Entity entity : _holders.Entities()) _pool.Del(entity);
    }

private:
    Filter<Inc<T>> _holders;
    ComponentPool<T>& _pool;
};

/// Systems that run in a fixed order. One that throws is logged, and the rest still run.
class SystemGroup {
public:
    explicit SystemGroup(Ecs::World& world) : _world(world) {}

    /// With an object that all of its systems share.
    template <class T>
    SystemGroup(Ecs::World& world, T& shared) : _world(world), _shared(&shared), _sharedType(&typeid(T)) {}

    SystemGroup& Add(std::unique_ptr<ISystem> system);

    template <class T>
    SystemGroup& DelHere() {
        return Add(std::make_unique<DelHereSystem<T>>(_world));
    }

    void Init();
    void Run();
    /// Runs the destroy steps, the last system's first, and lets the systems go.
    void Destroy();

    Ecs::World& World() const { return _world; }
    const std::vector<std::unique_ptr<ISystem>>& Systems() const { return _systems; }

    /// Null unless it was given as a T.
    template <class T>
    T* Shared() const {
        return _sharedType && *_sharedType == typeid(T) ? static_cast<T*>(_shared) : nullptr;
    }

private:
    Ecs::World& _world;
    void* _shared = nullptr;
    const std::type_info* _sharedType = nullptr;
    std::vector<std::unique_ptr<ISystem>> _systems;
    std::vector<IRunSystem*> _runSystems;
};

} // namespace Furrow::Ecs

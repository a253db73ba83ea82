#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Furrow::Ecs {

/// The number of a slot in a world. Keep a `Handle` to refer to an entity beyond the current pass.
using Entity = int;

class EntityList;
class World;

/// Which entities have one kind of component.
class PoolBase {
public:
    PoolBase(World& world, const std::type_info& type) : _world(world), _type(type) {}
    virtual ~PoolBase() = default;

    bool Has(Entity entity) const {
        return static_cast<std::size_t>(entity) < _present.size() && _present[static_cast<std::size_t>(entity)];
    }
    /// Does nothing when the component is absent.
    void Del(Entity entity) {
        if (Has(entity)) Remove(entity);
    }

protected:
    void Insert(Entity entity);
    [[noreturn]] void Fail(Entity entity, const char* problem) const;

private:
    friend class World;

    void Remove(Entity entity);
    virtual void Reset(Entity entity) = 0;

    World& _world;
    const std::type_info& _type;
    std::vector<char> _present;
    std::vector<EntityList*> _lists;
};

/// The components of one type. They never move, and one that is deleted is only reset, so a reference stays safe
/// whatever comes and goes.
template <class T>
class ComponentPool final : public PoolBase {
public:
    explicit ComponentPool(World& world) : PoolBase(world, typeid(T)) {}

    /// Throws when the entity is gone or has one already.
    T& Add(Entity entity) {
        Insert(entity);
        const std::size_t page = static_cast<std::size_t>(entity) / PageSize;
        if (page >= _pages.size()) _pages.resize(page + 1);
        if (!_pages[page]) _pages[page] = std::make_unique<T[]>(PageSize);
        // Someone may have written through a reference that they kept past the deletion.
        return At(entity) = T{};
    }

    /// Throws when it is absent.
    T& Get(Entity entity) {
        if (!Has(entity)) Fail(entity, "has no");
        return At(entity);
    }

    T* Find(Entity entity) { return Has(entity) ? &At(entity) : nullptr; }
    T& GetOrAdd(Entity entity) { return Has(entity) ? At(entity) : Add(entity); }

    /// For an entity known to have one.
    T& At(Entity entity) {
        const auto index = static_cast<std::size_t>(entity);
        return _pages[index / PageSize][index % PageSize];
    }

private:
    static constexpr std::size_t PageSize = 128;

    void Reset(Entity entity) override { At(entity) = T{}; }

    std::vector<std::unique_ptr<T[]>> _pages;
};

} // namespace Furrow::Ecs

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Ecs/ComponentPool.h"

namespace Furrow::Ecs {

class World;

/// An entity for keeps: it stops being alive when the entity goes, even if another takes the slot.
/// It must not outlive the `World` object.
struct Handle {
    Entity Id = 0;
    std::int16_t Generation = 0;
    Ecs::World* World = nullptr;

    bool IsAlive() const;
    friend bool operator==(const Handle&, const Handle&) = default;
};

/// Entities and their records. A record is any default-constructible, movable type.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The entity goes when it is deleted, or with its last component.
    Entity NewEntity();
    /// Does nothing for an entity that is gone.
    void Delete(Entity entity);
    bool IsAlive(Entity entity) const { return entity >= 0 && entity < SlotCount() && Generation(entity) > 0; }
    /// Positive while the slot's entity lives.
    std::int16_t Generation(Entity entity) const { return _slots[static_cast<std::size_t>(entity)].Generation; }
    Handle Pack(Entity entity) { return {entity, Generation(entity), this}; }
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    int EntityCount() const { return SlotCount() - static_cast<int>(_freeSlots.size()) - _retiredSlots; }

    /// Deletes every entity, for good. The object stays, so that handles can still ask.
    void Destroy();

    template <class T>
    ComponentPool<T>& Pool() {
        static const std::size_t type = NewTypeIndex();
        if (type >= _poolsByType.size() || !_poolsByType[type]) {
            AddPool(type, std::make_unique<ComponentPool<T>>(*this));
        }
        return static_cast<ComponentPool<T>&>(*_poolsByType[type]);
    }

    // Short for the same operations on `Pool<T>()`.
    template <class T>
    bool Has(Entity entity) {
        return Pool<T>().Has(entity);
    }
    template <class T>
    T* Find(Entity entity) {
        return Pool<T>().Find(entity);
    }
    template <class T>
    T& Get(Entity entity) {
        return Pool<T>().Get(entity);
    }
    template <class T>
    T& Add(Entity entity, T value = {}) {
        return Pool<T>().Add(entity) = std::move(value);
    }
    template <class T>
    T& GetOrAdd(Entity entity) {
        return Pool<T>().GetOrAdd(entity);
    }
    template <class T>
    void Del(Entity entity) {
        Pool<T>().Del(entity);
    }

    /// The world's one list of the entities that are in all of the first pools and in none of the second.
    EntityList& Matching(std::vector<PoolBase*> included, std::vector<PoolBase*> excluded);

private:
    friend class PoolBase;

    struct Slot {
        std::int16_t Generation = 1;
        std::int16_t ComponentCount = 0;
    };

    static std::size_t NewTypeIndex();
    void AddPool(std::size_t type, std::unique_ptr<PoolBase> pool);
    void Free(Entity entity);

    std::vector<Slot> _slots;
    std::vector<Entity> _freeSlots;
    std::vector<std::unique_ptr<PoolBase>> _pools;
    std::vector<PoolBase*> _poolsByType;
    std::vector<std::unique_ptr<EntityList>> _lists;
    int _retiredSlots = 0;
    bool _destroyed = false;
};

inline bool Handle::IsAlive() const { return World && World->IsAlive(Id) && World->Generation(Id) == Generation; }

} // namespace Furrow::Ecs

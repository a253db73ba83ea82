#pragma once

#include "Engine/Ecs/World.h"

namespace Furrow {

/// An entity as a small value that may be kept for as long as the scene lasts. It starts empty, goes stale when its
/// entity dies, and equals another exactly when both mean the same entity. `world.Pack(id)` makes one.
struct PackedEntity {
    PackedEntity() = default;
    PackedEntity(Ecs::Handle handle) : Entity(handle) {}

    Ecs::Entity Id() const { return Entity.Id; }
    /// Throws for an empty one.
    Ecs::World& World() const;
    /// A stale one is neither empty nor valid.
    bool IsEmpty() const { return Entity.World == nullptr; }
    bool IsValid() const { return Entity.IsAlive(); }

    // These three take an empty or stale entity as one with no records.
    template <class T>
    bool Has() const {
        return IsValid() && Entity.World->Has<T>(Id());
    }
    template <class T>
    T* Find() const {
        return IsValid() ? Entity.World->Find<T>(Id()) : nullptr;
    }
    template <class T>
    void Del() const {
        if (IsValid()) Entity.World->Del<T>(Id());
    }

    // These two throw for one, so that they never reach the slot's next owner.
    template <class T>
    T& Get() const {
        return LiveWorld().Get<T>(Id());
    }
    template <class T>
    T& GetOrCreate() const {
        return LiveWorld().GetOrAdd<T>(Id());
    }

    friend bool operator==(const PackedEntity&, const PackedEntity&) = default;

    Ecs::Handle Entity;

private:
    Ecs::World& LiveWorld() const;
};

} // namespace Furrow

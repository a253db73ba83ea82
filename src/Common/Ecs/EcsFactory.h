#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Random.h"
#include "Engine/Ecs/Filter.h"

/// Turns nodes into entities, and reaches their records. The record operations are also members of `PackedEntity`
/// and of `Ecs::World`, which read better where one of those is at hand.
namespace Furrow::EcsFactory {

/// Runs the converters on the node itself, not those of its children, on a new entity or on the fresh one given.
PackedEntity RegisterInEcs(Node& node, Ecs::World& world, std::optional<Ecs::Entity> entity = {});

inline bool IsValid(PackedEntity entity) { return entity.IsValid(); }
inline PackedEntity GetPackedEntity(Ecs::Entity entity, Ecs::World& world) { return world.Pack(entity); }
/// Empty for an entity that is gone.
inline PackedEntity GetPackedEntity(Ecs::Handle handle) { return handle.IsAlive() ? handle : PackedEntity(); }

/// Null for an entity that is gone or has no node.
Node* NodeOf(PackedEntity entity);

/// Posts a record on an entity of its own, which goes when the record is deleted.
template <class T>
T& AddNew(Ecs::World& world, T record = {}) {
    return world.Add<T>(world.NewEntity(), std::move(record));
}

/// The same, for a caller that wants the entity.
template <class T>
PackedEntity AddNewEntity(Ecs::World& world, T record = {}) {
    const Ecs::Entity entity = world.NewEntity();
    world.Add<T>(entity, std::move(record));
    return world.Pack(entity);
}

template <class T>
bool Has(PackedEntity entity) {
    return entity.Has<T>();
}

template <class T>
T& Get(PackedEntity entity) {
    return entity.Get<T>();
}

template <class T>
T& GetOrCreate(PackedEntity entity) {
    return entity.GetOrCreate<T>();
}

template <class T>
void Del(PackedEntity entity) {
    entity.Del<T>();
}

template <class T>
void AddOrDel(PackedEntity entity, bool present) {
    if (present) {
        entity.GetOrCreate<T>();
    } else {
        entity.Del<T>();
    }
}

template <class Filter>
bool HasAny(const Filter& filter) {
    return !filter.IsEmpty();
}

template <class Filter>
std::optional<Ecs::Entity> TryGetFirstEntity(const Filter& filter) {
    return filter.IsEmpty() ? std::nullopt : std::optional(filter[0]);
}

template <class T, class Filter>
T& First(const Filter& filter) {
    if (filter.IsEmpty()) throw std::logic_error("No element satisfies the given condition.");
    return filter.World().template Get<T>(filter[0]);
}

template <class Filter>
std::vector<Ecs::Entity> ToEntityList(const Filter& filter) {
    std::vector<Ecs::Entity> entities;
    entities.reserve(static_cast<std::size_t>(filter.Count()));
    for (const Ecs::Entity entity : filter.Entities()) entities.push_back(entity);
    return entities;
}

/// Both forms throw for an empty filter.
template <class Included, class Excluded>
Ecs::Entity Random(const Ecs::Filter<Included, Excluded>& filter) {
    return filter[GameRandom().Range(0, filter.Count())];
}

template <class T, class Included, class Excluded>
T& Random(const Ecs::Filter<Included, Excluded>& filter) {
    return filter.World().template Get<T>(Random(filter));
}

} // namespace Furrow::EcsFactory

/*
 * Hands out entity slots, takes them back for reuse and shares entity lists among filters. A
 * slot's generation is positive while its entity lives and negative after that, and it grows with
 * each reuse, which tells an old handle from a new entity. `Matching` ties a new list to its pools
 * and fills it from the slots there are.
 */
#include "Engine/Ecs/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Engine/Ecs/EntityList.h"

namespace Furrow::Ecs {

World::World() = default;
World::~World() = default;

Entity World::NewEntity() {
    if (_destroyed) throw std::logic_error("The world has been destroyed");
    if (_freeSlots.empty()) {
        _slots.emplace_back();
        return SlotCount() - 1;
    }
    const Entity entity = _freeSlots.back();
    _freeSlots.pop_back();
    std::int16_t& generation = _slots[static_cast<std::size_t>(entity)].Generation;
    // From -1 to 2, then from -2 to 3, so each entity in a slot has a higher generation than the
    // one before.
    generation = static_cast<std::int16_t>(1 - generation);
    return entity;
}

void World::Delete(Entity entity) {
    // The entity goes with its last component, so each turn asks again, and `Free` is left for one
    // that still lives.
    for (std::size_t pool = 0; pool < _pools.size() && IsAlive(entity); ++pool) _pools[pool]->Del(entity);
    if (IsAlive(entity)) Free(entity);
}

void World::Free(Entity entity) {
    std::int16_t& generation = _slots[static_cast<std::size_t>(entity)].Generation;
    // A slot whose generations have run out is retired: starting again would bring old handles back to life.
    if (generation == std::numeric_limits<std::int16_t>::max()) {
        ++_retiredSlots;
    } else {
        _freeSlots.push_back(entity);
    }
    generation = static_cast<std::int16_t>(-generation);
}

void World::Destroy() {
    for (Entity entity = SlotCount() - 1; entity >= 0; --entity) Delete(entity);
    _destroyed = true;
}

EntityList& World::Matching(std::vector<PoolBase*> included, std::vector<PoolBase*> excluded) {
    const auto same = [](const std::vector<PoolBase*>& first, const std::vector<PoolBase*>& second) {
        return std::is_permutation(first.begin(), first.end(), second.begin(), second.end());
    };
    // The order of the pools does not matter: filters that name the same ones differently share a
    // list.
    for (const auto& list : _lists) {
        if (same(list->_included, included) && same(list->_excluded, excluded)) return *list;
    }
    EntityList& list = *_lists.emplace_back(std::make_unique<EntityList>(std::move(included), std::move(excluded)));
    for (PoolBase* pool : list._included) pool->_lists.push_back(&list);
    for (PoolBase* pool : list._excluded) pool->_lists.push_back(&list);
    for (Entity entity = 0; entity < SlotCount(); ++entity) list.Review(entity);
    return list;
}

std::size_t World::NewTypeIndex() {
    // One count serves all worlds, so `_poolsByType` can have gaps, which `Pool` sees as null.
    static std::size_t count = 0;
    return count++;
}

void World::AddPool(std::size_t type, std::unique_ptr<PoolBase> pool) {
    if (type >= _poolsByType.size()) _poolsByType.resize(type + 1);
    _poolsByType[type] = _pools.emplace_back(std::move(pool)).get();
}

} // namespace Furrow::Ecs

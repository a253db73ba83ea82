/*
 * Keeps a list of entities in step with two sets of pools. `Review` compares what the pools say
 * with what the list holds, then adds or removes the entity, or queues it while a walk is on.
 * `ApplyChanges` reviews the queue once the last walk has ended.
 */
#include "Engine/Ecs/EntityList.h"

#include <algorithm>

namespace Furrow::Ecs {

bool EntityList::Matches(Entity entity) const {
    const auto holds = [entity](const PoolBase* pool) { return pool->Has(entity); };
    return std::all_of(_included.begin(), _included.end(), holds) &&
           std::none_of(_excluded.begin(), _excluded.end(), holds);
}

bool EntityList::Lists(Entity entity) const {
    const auto index = static_cast<std::size_t>(entity);
    return index < _places.size() && _places[index] >= 0;
}

void EntityList::Review(Entity entity) {
    const bool matches = Matches(entity);
    if (matches == Lists(entity)) return;
    const auto index = static_cast<std::size_t>(entity);
    if (index >= _places.size()) {
        _places.resize(index + 1, -1);
        _left.resize(index + 1);
    }

    if (_walks > 0) {
        // The mark stays even if the slot matches again, as it may by then belong to a new entity.
        if (!matches) _left[index] = true;
        // An entity may be queued more than once; a later `Review` of it then finds nothing to do.
        _changed.push_back(entity);
    } else if (matches) {
        _places[index] = static_cast<int>(_entities.size());
        _entities.push_back(entity);
    } else {
        const Entity last = _entities.back();
        _entities[static_cast<std::size_t>(_places[index])] = last;
        _places[static_cast<std::size_t>(last)] = _places[index];
        // Comes after the last entity's place is set, as the two may be the same entity, which
        // must end at -1.
        _places[index] = -1;
        _entities.pop_back();
    }
}

void EntityList::ApplyChanges() {
    for (const Entity entity : _changed) {
        _left[static_cast<std::size_t>(entity)] = false;
        Review(entity);
    }
    _changed.clear();
}

} // namespace Furrow::Ecs

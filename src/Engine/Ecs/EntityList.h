#pragma once

#include <vector>

#include "Engine/Ecs/ComponentPool.h"

namespace Furrow::Ecs {

/// The entities that match a filter, kept up to date. A new one goes last, and the last takes the place of one that
/// leaves. While the list is walked it stands still, and the changes apply when the last walk ends.
class EntityList {
public:
    EntityList(std::vector<PoolBase*> included, std::vector<PoolBase*> excluded)
        : _included(std::move(included)), _excluded(std::move(excluded)) {}

    const std::vector<Entity>& Entities() const { return _entities; }

    void BeginWalk() { ++_walks; }
    void EndWalk() {
        if (--_walks == 0 && !_changed.empty()) ApplyChanges();
    }
    /// Whether a listed entity has stopped matching during the walk.
    bool HasLeft(Entity entity) const { return !_changed.empty() && _left[static_cast<std::size_t>(entity)]; }

private:
    friend class PoolBase;
    friend class World;

    bool Matches(Entity entity) const;
    bool Lists(Entity entity) const;
    void Review(Entity entity);
    void ApplyChanges();

    std::vector<PoolBase*> _included;
    std::vector<PoolBase*> _excluded;
    std::vector<Entity> _entities;
    /// By entity: its place in `_entities`, or -1.
    std::vector<int> _places;
    std::vector<char> _left;
    std::vector<Entity> _changed;
    int _walks = 0;
};

} // namespace Furrow::Ecs

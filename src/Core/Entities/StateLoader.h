#pragma once

#include "Core/Entities/EntityStateHolder.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

/// At start-up, runs an initializer on every saved object that has the listed records.
template <class Initializer, class... Records>
class StateLoader {
public:
    StateLoader(Ecs::World& world, Initializer& initializer) : _objects(world), _initializer(initializer) {}

    void Load() {
        for (const Ecs::Entity id : _objects.Entities()) {
            const PackedEntity entity = _objects.World().Pack(id);
            _initializer.TryInitialize(entity, SavedStateOf(entity));
        }
    }

private:
    Ecs::Filter<Inc<Records..., EntityStateHolder>> _objects;
    Initializer& _initializer;
};

} // namespace Furrow

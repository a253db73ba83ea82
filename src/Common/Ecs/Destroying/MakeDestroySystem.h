/*
 * Marks each holder of a given record and leaves the deletion to the systems that act on Destroy.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Destroys every entity that has a T.
template <class T>
class MakeDestroySystem final : public Ecs::IRunSystem {
public:
    explicit MakeDestroySystem(Ecs::World& world) : _holders(world) {}

    void Run() override {
        // An entity that is marked already keeps its mark. The template keyword is needed because
        // the type of _holders depends on T.
        for (const Ecs::Entity entity : _holders.Entities()) _holders.World().template GetOrAdd<Destroy>(entity);
    }

private:
    Ecs::Filter<Inc<T>> _holders;
};

} // namespace Furrow

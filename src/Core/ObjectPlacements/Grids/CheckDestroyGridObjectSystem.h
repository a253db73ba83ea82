#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Frees the cells or the edge of an object that is being destroyed.
class CheckDestroyGridObjectSystem final : public Ecs::IRunSystem {
public:
    explicit CheckDestroyGridObjectSystem(Ecs::World& world) : _doomed(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GridObject, GridReference, GuidHolder, Destroy>> _doomed;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

/// From the player's aim to the place that the object would take, in the order they run.
namespace Furrow {

class CharacterProvider;
class ProxyPlaceableObjectService;

/// Turns the object a quarter, or flips one that stands on an edge.
class ObjectPlacementControlSystem final : public Ecs::IRunSystem {
public:
    explicit ObjectPlacementControlSystem(Ecs::World& world) : _requests(world), _modes(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<RotatePlaceableObjectRequest>> _requests;
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
};

/// Finds the aim point, and the nearest grid that takes the object.
class GridDetectionSystem final : public Ecs::IRunSystem {
public:
    GridDetectionSystem(Ecs::World& world, CharacterProvider& character, ProxyPlaceableObjectService& aim)
        : _modes(world), _grids(world), _character(character), _aim(aim) {}

    void Run() override;

private:
    void ChooseGrid(ObjectPlacementMode& mode) const;

    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    Ecs::Filter<Inc<Grid, GuidHolder>> _grids;
    CharacterProvider& _character;
    ProxyPlaceableObjectService& _aim;
};

/// Finds the cells or the edge that are aimed at, and whether they are free.
class GridSnappingSystem final : public Ecs::IRunSystem {
public:
    explicit GridSnappingSystem(Ecs::World& world) : _modes(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
};

class ObjectPlacementUpdatePositionSystem final : public Ecs::IRunSystem {
public:
    explicit ObjectPlacementUpdatePositionSystem(Ecs::World& world) : _modes(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
};

} // namespace Furrow

/*
 * Declares three systems that carry a placement over to what the player sees. Each walks its
 * filters anew in Run and keeps no result between runs, so what is shown follows the components
 * alone.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Common/Views/SetColorMaterial.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/PlaceObjectModeZone.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

/// What shows the running placement.
namespace Furrow {

class AssetProvider;

class PlacementHologramMovementSystem final : public Ecs::IRunSystem {
public:
    explicit PlacementHologramMovementSystem(Ecs::World& world) : _modes(world), _holograms(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    // An entity needs all three components to be moved, so a hologram without
    // PlacementHologramMovement keeps its pose.
    Ecs::Filter<Inc<PlacementHologram, TransformComponent, PlacementHologramMovement>> _holograms;
};

/// Makes the hologram show whether it fits.
class PlacementHologramViewSystem final : public Ecs::IRunSystem {
public:
    PlacementHologramViewSystem(Ecs::World& world, AssetProvider& assets)
        : _modes(world), _views(world), _tinted(world), _assets(assets) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    Ecs::Filter<Inc<PlacementHologramView, PlacementHologramMovement>> _views;
    // Kept apart from _views, since an entity may have a material to tint without a pair of views,
    // or the reverse.
    Ecs::Filter<Inc<SetColorMaterial, PlacementHologramMovement>> _tinted;
    AssetProvider& _assets;
};

class UpdatePlaceableObjectModeZoneViewSystem final : public Ecs::IRunSystem {
public:
    explicit UpdatePlaceableObjectModeZoneViewSystem(Ecs::World& world) : _modes(world), _zones(world) {}

    void Run() override;

private:
    // Asked only whether it is empty: the zones show while a placement mode exists, whatever its
    // state.
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    Ecs::Filter<Inc<PlaceObjectModeZone>> _zones;
};

} // namespace Furrow

#pragma once

#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;

/// Runs the growth timers, except that of an object which is being carried about as a hologram.
class GrowingSystem final : public Ecs::IRunSystem {
public:
    explicit GrowingSystem(Ecs::World& world) : _growing(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GrowingObject, GrowingTag>, Exc<PlacementHologramMovement>> _growing;
};

/// Shows the stage that an object has grown to, with a puff at each step before the last.
class GrowingViewSystem final : public Ecs::IRunSystem {
public:
    GrowingViewSystem(Ecs::World& world, AssetProvider& assets) : _shown(world), _assets(assets) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GrowingObjectView, GrowingObject>> _shown;
    AssetProvider& _assets;
};

} // namespace Furrow

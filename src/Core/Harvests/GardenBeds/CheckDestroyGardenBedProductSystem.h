#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;

/// Frees the bed of a plant that is being destroyed.
class CheckDestroyGardenBedProductSystem final : public Ecs::IRunSystem {
public:
    CheckDestroyGardenBedProductSystem(Ecs::World& world, AssetProvider& assets) : _doomed(world), _assets(assets) {}
    void Run() override;

private:
    Ecs::Filter<Inc<GardenBedProduct, GardenBedReference, Destroy>> _doomed;
    AssetProvider& _assets;
};

} // namespace Furrow

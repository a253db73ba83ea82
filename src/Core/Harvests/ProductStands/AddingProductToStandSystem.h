#pragma once

#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class FlightItemsFactory;

/// Sends the goods that a stand was stocked with flying onto it, one piece after another.
class AddingProductToStandSystem final : public Ecs::IRunSystem {
public:
    AddingProductToStandSystem(Ecs::World& world, AssetProvider& assets, FlightItemsFactory& flights)
        : _assets(assets), _flights(flights), _stands(world) {}

    void Run() override;

private:
    void Send(const ItemData& piece, PackedEntity giver, PackedEntity standEntity);

    AssetProvider& _assets;
    FlightItemsFactory& _flights;
    Ecs::Filter<Inc<ProductStand, AddingProducts>> _stands;
};

} // namespace Furrow

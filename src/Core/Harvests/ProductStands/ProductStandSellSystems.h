#pragma once

#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class FlightItemsFactory;

/// Starts a sale at each stand that has a unit to show and is not selling one.
class ProductStandStartSellSystem final : public Ecs::IRunSystem {
public:
    explicit ProductStandStartSellSystem(Ecs::World& world) : _idleStands(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ProductStand>, Exc<SellProgress>> _idleStands;
};

/// Turns a unit into coins in the cash box when its sale has taken its time.
class ProductStandSellSystem final : public Ecs::IRunSystem {
public:
    ProductStandSellSystem(Ecs::World& world, AssetProvider& assets, FlightItemsFactory& flights)
        : _assets(assets), _flights(flights), _sellingStands(world) {}

    void Run() override;

private:
    void Sell(ProductStand& stand, const ItemData& unit);
    void AddProfit(const ProductStand& stand, const ItemData& profit);

    AssetProvider& _assets;
    FlightItemsFactory& _flights;
    Ecs::Filter<Inc<ProductStand, SellProgress>> _sellingStands;
};

} // namespace Furrow

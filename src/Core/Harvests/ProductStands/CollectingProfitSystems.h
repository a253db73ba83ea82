#pragma once

#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class FlightItemsFactory;

namespace ProfitCollection {

/// Whether the cash box shows something, and is not paying out already.
bool CanStart(PackedEntity cashBox);
void Start(PackedEntity cashBox, PackedEntity collector);

} // namespace ProfitCollection

/// Sends the coins of a cash box's pile to the collector, from the top down.
class CollectingProfitRealViewProductStandSystem final : public Ecs::IRunSystem {
public:
    CollectingProfitRealViewProductStandSystem(Ecs::World& world, AssetProvider& assets)
        : _assets(assets), _cashBoxes(world) {}

    void Run() override;

private:
    void CollectTopPiece(InventoryRealStackView& pile, PackedEntity collector);

    AssetProvider& _assets;
    Ecs::Filter<Inc<CollectingProfitFromRealView, InventoryRealStackView>> _cashBoxes;
};

/// Pays out a cash box that has no pile, in steps that grow in value.
class CollectingProfitProductStandSystem final : public Ecs::IRunSystem {
public:
    CollectingProfitProductStandSystem(Ecs::World& world, AssetProvider& assets, FlightItemsFactory& flights)
        : _assets(assets), _flights(flights), _cashBoxes(world) {}

    void Run() override;

private:
    std::optional<ItemData> NextPayment(const CollectingProfit& collecting, const GameInventory& inventory) const;

    AssetProvider& _assets;
    FlightItemsFactory& _flights;
    Ecs::Filter<Inc<CollectingProfit, ProductStandOutput, GameInventory>> _cashBoxes;
};

} // namespace Furrow

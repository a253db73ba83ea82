#pragma once

#include "Common/Save/ItemCounts.h"
#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/ProductStands/ProductStand.h"

namespace Furrow {

class AssetProvider;
class InventoryStackFactory;

/// Gives a stand its saved product, its two inventories with their piles, and its place in the bag.
class ProductStandInitializer {
public:
    ProductStandInitializer(AssetProvider& assets, InventoryStackFactory& stacks) : _assets(assets), _stacks(stacks) {}

    void TryInitialize(PackedEntity entity, EntityState* entityState);

private:
    void RestoreProduct(ProductStand& stand) const;
    void RegisterInventory(PackedEntity entity, ItemCounts& savedCounts, Pile* pile);

    AssetProvider& _assets;
    InventoryStackFactory& _stacks;
};

class ProductStandLoader final : public StateLoader<ProductStandInitializer, ProductStand> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow

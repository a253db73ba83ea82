#pragma once

#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class InventoryStackFactory;

/// Adds and removes the pieces of each pile until they match its visible counts.
class InventoryRealStackViewSystem final : public Ecs::IRunSystem {
public:
    InventoryRealStackViewSystem(Ecs::World& world, AssetProvider& assets, InventoryStackFactory& factory)
        : _assets(assets), _factory(factory), _changed(world) {}

    void Run() override;

private:
    void Restore(InventoryRealStackView& view);
    /// True when the pile did not match.
    bool Match(InventoryRealStackView& view, const std::string& id, double visibleCount);
    void AddPiece(InventoryRealStackView& view, const ItemData& item);

    AssetProvider& _assets;
    InventoryStackFactory& _factory;
    Ecs::Filter<Inc<InventoryRealStackView, GameInventory, TemporaryGameInventoryChangedTag>> _changed;
};

} // namespace Furrow

#pragma once

#include <string>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class InventoryService;

/// Mirrors the soft-currency count into the statistics, where conditions read it.
class MaxAmountSoftCurrencyService final : public Di::IDisposable {
public:
    MaxAmountSoftCurrencyService(AssetProvider& assets, InventoryService& inventory, GameStateProvider& gameState);

    void Dispose() override { _changes.Reset(); }

private:
    void OnInventoryChanged(const std::string& id);

    AssetProvider& _assets;
    InventoryService& _inventory;
    GameStateProvider& _gameState;
    Subscription _changes;
};

} // namespace Furrow

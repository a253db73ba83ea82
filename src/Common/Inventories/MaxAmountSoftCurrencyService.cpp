/*
 * Listens to the inventory's change signal from construction until Dispose, and copies the count
 * into the statistics whenever the changed item is the soft currency.
 */
#include "Common/Inventories/MaxAmountSoftCurrencyService.h"

#include "Common/GameSettings.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

// The handler captures this, and _changes is the last member, so the references that the handler
// uses are set before it is connected.
MaxAmountSoftCurrencyService::MaxAmountSoftCurrencyService(AssetProvider& assets, InventoryService& inventory,
                                                           GameStateProvider& gameState)
    : _assets(assets), _inventory(inventory), _gameState(gameState),
      _changes(
          inventory.OnInventoryChanged.Connect([this](const std::string& id, double) { OnInventoryChanged(id); })) {}

void MaxAmountSoftCurrencyService::OnInventoryChanged(const std::string& id) {
    // The signal's amount is ignored and the count read afresh below, so the inventory has to
    // store a change before it raises the signal.
    if (!_assets.Settings().InventorySettings->IsSoftCurrency(id)) return;
    // Despite its name the statistic is no record: it follows the count down too.
    _gameState.State().StatisticState.MaxAmountSoftCurrency = Math::ToInt(_inventory.GetItemCount(id));
}

} // namespace Furrow

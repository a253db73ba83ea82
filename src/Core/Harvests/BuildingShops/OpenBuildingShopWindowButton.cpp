/*
 * Polls for an open window that holds the shop button, connects the button once and updates its
 * visibility on each tick.
 */
#include "Core/Harvests/BuildingShops/OpenBuildingShopWindowButton.h"

#include "Common/UI/UIMainService.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"
#include "Core/Inventories/Bag/InventoryBagWindow.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"

namespace Furrow {

void OpenBuildingShopWindowButtonService::Tick() {
    const auto* holder = _windows.TryGetOpen<IOpenBuildingShopWindowButtonHolder>();
    OpenBuildingShopWindowButton* button = holder ? holder->OpenBuildingShopWindowButton() : nullptr;
    if (!button) return;
    // WasInit keeps the handler from being set again every tick. The handler captures this
    // service, which must therefore outlive its use.
    if (!button->WasInit()) button->Init([this] { _shop.ShowWindow(); });
    button->UpdateView(!_windows.IsAnyPopups() && !_windows.IsOpen<InventoryBagWindow>() && !_placement.HasMode());
}

} // namespace Furrow

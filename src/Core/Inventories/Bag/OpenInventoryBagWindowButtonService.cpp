/*
 * Looks up the open holder of the bag button on each tick, so a button that appears later is wired
 * as well.
 */
#include "Core/Inventories/Bag/OpenInventoryBagWindowButtonService.h"

#include "Common/UI/UIMainService.h"
#include "Core/Inventories/Bag/InventoryBagWindowService.h"
#include "Core/Inventories/Bag/OpenInventoryBagWindowButton.h"

namespace Furrow {

void OpenInventoryBagWindowButtonService::Tick() {
    const auto* holder = _windows.TryGetOpen<IOpenInventoryBagWindowButtonHolder>();
    auto* button = holder ? holder->OpenInventoryBagWindowButton() : nullptr;
    if (!button) return;
    // The check keeps the click handler from being set up again on every tick.
    if (!button->WasInit()) button->Init([this] { _bag.ShowWindow(); });
    button->SetActive(!_windows.IsAnyPopups());
}

} // namespace Furrow

/*
 * Takes the gains gathered since the last tick to the notices of the open window, and then
 * advances their animation by the frame's time.
 */
#include "Core/Inventories/Notifications/InventoryNotificationsHudService.h"

#include "Common/UI/UIMainService.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHud.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void InventoryNotificationsHudService::Tick() {
    const auto* holder = _windows.TryGetOpen<IInventoryNotificationsHudHolder>();
    if (InventoryNotificationsHud* hud = holder ? holder->InventoryNotificationsHud() : nullptr) {
        if (!hud->WasInit()) hud->Init();
        for (const ItemData& item : _requests) {
            // Notices tell of gains only, so a count of zero, below zero or not a number is
            // skipped.
            if (item.Count > 0) hud->TryShow(item);
        }
        hud->DoUpdate(Time::DeltaTime());
    }
    // Emptied with or without a HUD, so that old gains do not appear all at once when one opens.
    _requests.clear();
}

} // namespace Furrow

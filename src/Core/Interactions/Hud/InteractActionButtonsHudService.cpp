/*
 * Turns the requests gathered since the last tick into shown or hidden action buttons. A button
 * that is not asked for again before the next tick disappears.
 */
#include "Core/Interactions/Hud/InteractActionButtonsHudService.h"

#include "Common/UI/UIMainService.h"
#include "Common/Utils/ListHelper.h"
#include "Core/Interactions/Hud/InteractButtons.h"

namespace Furrow {

void InteractActionButtonsHudService::Tick() {
    const auto* holder = _windows.TryGetOpen<IInteractActionButtonsHudHolder>();
    if (InteractActionButtonsHud* hud = holder ? holder->InteractActionButtonsHud() : nullptr) {
        if (!std::exchange(hud->WasInit, true)) hud->HideAllButtons();
        for (const auto type : {InteractActionType::PlaceableObject, InteractActionType::OpenBagInventoryWindow}) {
            if (auto* button = hud->ButtonFor(type)) button->SafeSetActive(Helper::Contains(_activeTypes, type));
        }
    }
    // Cleared even with no HUD open, or old requests would pile up and show later.
    _activeTypes.clear();
}

} // namespace Furrow

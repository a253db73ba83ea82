/*
 * Wires the shop buttons of whichever open window holds them, and sets their visibility anew on
 * every tick.
 */
#include "Core/Meta/OpenTopUpShopWindowButton.h"

#include "Common/Conditions/IConditionService.h"
#include "Common/UI/UIMainService.h"
#include "Core/Meta/TopUpShopWindowService.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void OpenTopUpShopWindowButton::Fields(FieldVisitor& field) {
    HudButton::Fields(field);
    field("UnlockCondition", _unlockCondition);
}

void OpenTopUpShopWindowButtonService::Tick() {
    const auto* holder = _windows.TryGetOpen<IOpenTopUpShopWindowButtonsHolder>();
    if (!holder) return;
    for (const Ref<OpenTopUpShopWindowButton>& button : holder->OpenTopUpShopWindowButtons()) {
        if (!button) continue;
        // Ticks repeat, so this check keeps the click handler to one per button, while a button
        // that turns up later is still wired.
        if (!button->WasInit()) button->Init([this] { _shopWindow.ShowWindow(); });
        const bool isUnlocked = _conditions.CheckCondition(button->UnlockCondition());
        // An unlocked button is hidden too while a popup is open.
        button->SetActive(isUnlocked && !_windows.IsAnyPopups());
    }
}

} // namespace Furrow

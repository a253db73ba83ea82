/*
 * Wires up the drop button of the open HUD and shows it only while a drop would succeed. The click
 * handler goes to the carry service, which checks the same conditions again.
 */
#include "Core/Interactions/Carrying/DropCarryableObjectButton.h"

#include "Common/UI/UIMainService.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/Carrying/CarryService.h"

namespace Furrow {

DropCarryableObjectButton* DropCarryableObjectButtonService::TryGetButton() const {
    const auto* hud = _windows.TryGetOpen<IDropCarryableObjectButtonHolder>();
    return hud ? hud->DropCarryableObjectButton() : nullptr;
}

void DropCarryableObjectButtonService::OnButtonClicked() { _carry.TryDropCarryable(_character.Entity(), true); }

void DropCarryableObjectButtonService::Tick() {
    DropCarryableObjectButton* button = TryGetButton();
    if (!button) return;
    // Asked at each tick, so a button that comes with a new window gets its handler too. The
    // handler captures this service, which must outlive it.
    if (!button->WasInit()) button->Init([this] { OnButtonClicked(); });
    button->SetActive(_carry.CanDropCarryable(_character.Entity(), true));
}

} // namespace Furrow

/*
 * Draws the main button from the interaction info on the game entity, then resets that info so the
 * next pass starts empty. The order matters: the views read the kind and the icon that the end of
 * the tick wipes. The reset also happens when no button is offered.
 */
#include "Core/Interactions/Hud/MainInteractButtonService.h"

#include "Common/Ecs/GameEntityProvider.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Core/Interactions/Carrying/CarrierInformationPanel.h"
#include "Core/Interactions/Hud/InteractButtons.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"

namespace Furrow {

void MainInteractButtonService::Tick() {
    if (!_game.Entity().IsValid()) return;
    auto& info = _game.Entity().GetOrCreate<MainInteractionTriggerInfo>();
    const auto* hud = _windows.TryGetOpen<IInteractionsInputElementsHolder>();
    MainInteractButton* button = hud ? hud->MainInteractButton() : nullptr;

    const bool isOffered = button && !_placement.HasMode() && !_windows.IsAnyPopups();
    if (button) Helper::SafeSetActive(&button->View(), isOffered);
    if (isOffered) UpdateViews(*button, info);

    // The started kind outlives the tick only while an offered button is clicked or held; letting
    // go clears it.
    if (!isOffered || !button->IsClickedOrHeld()) info.TriggerType = InteractActionType::None;
    info.PreInteractTriggerType = InteractActionType::None;
    info.TriggerIcon = nullptr;
    info.HintText.clear();
    info.HintIcon = nullptr;
}

void MainInteractButtonService::UpdateViews(MainInteractButton& button, const MainInteractionTriggerInfo& info) const {
    const InteractActionType kind = info.PreInteractTriggerType;
    const bool mayUseAnItem = kind == InteractActionType::None || kind == InteractActionType::PlantingGardenBed ||
                              kind == InteractActionType::AddProductToStand;
    // Any other kind found by the last pass keeps its own icon, even when the carrier panel could
    // show.
    const bool specific = mayUseAnItem && _carrierPanel.CanShow();
    // Skipped for the specific view, which hides both views that this call would switch.
    if (!specific) button.UpdateOverrideIcon(info.TriggerIcon);
    button.UpdateSpecificView(specific);
    Helper::SafeSetActive(button.TutorialView(), false);
}

} // namespace Furrow

/*
 * Finds a bed or stand that the bag can be opened for, and opens the bag there on input. For each
 * user, Run takes a target that passes AdditiveCheck, handles the input, then updates the outline
 * and requests the button if one is needed.
 */
#include "Core/Inventories/Bag/InventoryBagTargetSystem.h"

#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Interactions/Hud/InteractActionButtonsHudService.h"
#include "Core/Inventories/Bag/InventoryBagOpener.h"
#include "Core/Inventories/Bag/InventoryBagWindowService.h"

namespace Furrow {

void InventoryBagTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, false)) continue;
        auto& action = FindCurrentOrNearestTarget<InventoryBagOpener>(
            user, [this](PackedEntity target) { return AdditiveCheck(target); });
        if (!action.TargetInfo) return;
        if (CheckInput(_world.Pack(entity), action, false)) {
            const auto& opener = action.TargetInfo->Target.Get<InventoryBagOpener>();
            // The context and tab come from the target's own opener, so the bag shows what suits
            // that target.
            _bag.ShowWindow(opener.Context, opener.TabType);
        }
        UpdateOutline(action, true, false);
        if (NeedsButton(action)) _buttons.SetActiveInteractActionButtonRequest(InteractType());
    }
}

// Rejects beds that are not free and stands with a selected product. What remains must have at
// least one owned item in the opener's tab for its context, so the bag is not offered in vain.
bool InventoryBagTargetSystem::AdditiveCheck(PackedEntity target) const {
    if (target.Has<GardenBed>() && !IsFreeForPlanting(target)) return false;
    if (const auto* stand = target.Find<ProductStand>(); stand && stand->SelectProduct) return false;
    const auto& opener = target.Get<InventoryBagOpener>();
    return _bag.GetExistingCount(opener.TabType, opener.Context) > 0;
}

} // namespace Furrow

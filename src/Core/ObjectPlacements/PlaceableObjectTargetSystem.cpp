/*
 * Lets a user who aims at a placed object start moving it: a pass looks for a target, starts the
 * move on input, then refreshes the outline and button.
 */
#include "Core/ObjectPlacements/PlaceableObjectTargetSystem.h"

#include "Core/Interactions/Hud/InteractActionButtonsHudService.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Core/ObjectPlacements/PlaceableObject.h"

namespace Furrow {

void PlaceableObjectTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, false)) continue;
        auto& action = FindCurrentOrNearestTarget<PlaceableObject>(user, AnyTarget);
        if (!action.TargetInfo) return;

        if (CheckInputAndStartInteract(_world.Pack(entity), action, false)) {
            // No price is passed, so a move started here is free.
            _placement.StartPlaceObjectMode(action.TargetInfo->Target);
        }
        UpdateOutline(action, true, false);
        if (NeedsButton(action)) _buttons.SetActiveInteractActionButtonRequest(InteractType());
    }
}

} // namespace Furrow

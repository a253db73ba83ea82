/*
 * Finds a `Demolishable` target for each user that may look for one, outlines it, and uses the
 * demolition tool on it when the input check passes. While the tool is already in use, the target
 * keeps its outline and hint, but no new use is started.
 */
#include "Core/Demolitions/DemolitionTargetSystem.h"

#include "Core/Demolitions/Demolition.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Interactions/Tools/ToolService.h"

namespace Furrow {

void DemolitionTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        const bool isSwinging = _tools.AlreadyUseDemolitionTool(_world.Pack(entity));
        if (isSwinging) Claim();

        auto& action = FindCurrentOrNearestTarget<Demolishable>(user, AnyTarget);
        if (!action.TargetInfo) return;
        UpdateOutline(action, true, true);
        if (!isSwinging) TryInteract(_world.Pack(entity), action);
        // Only a bush gets a hint, as the text needs the title from its config. Other targets are
        // outlined and can be cleared without one.
        if (const auto* bush = action.TargetInfo->Target.Find<Bush>()) {
            const std::string& verb = _proxyInteractionService.InteractTriggersConfig().CanDemolitionHintText;
            // For the icon, which would otherwise drop out of the hint for the length of the swing.
            SetCanInteractHint(action);
            _proxyInteractionService.SetHintText(verb, bush->Config->Title(), true);
        }
    }
}

void DemolitionTargetSystem::TryInteract(PackedEntity user, InteractionUserActionInfo& action) {
    // The check comes first, so the tool is not equipped for a target that is merely in reach.
    if (CheckInputAndStartInteract(user, action, true))
        _tools.TryEquipAndUseDemolitionTool(user, action.TargetInfo->Target);
}

} // namespace Furrow

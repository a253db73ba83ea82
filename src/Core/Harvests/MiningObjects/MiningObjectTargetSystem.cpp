/*
 * Finds what the user can harvest, then either starts the tool, shows a hint or tells how far the
 * target has grown. Run makes that choice for each user, and the helpers below it assume that a
 * target has been found. The hit itself is not dealt with here: the tool service gets the target
 * and takes over.
 */
#include "Core/Harvests/MiningObjects/MiningObjectTargetSystem.h"

#include "Core/Damages/Health.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/Interactions/Tools/ToolService.h"
#include "Engine/Base/Text.h"

namespace Furrow {

void MiningObjectTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        const PackedEntity userEntity = _world.Pack(entity);
        const bool busy = _tools.AlreadyUseMiningTool(userEntity);
        // Comes before the search, so it also happens when no target is found.
        if (busy) Claim();

        auto& action = FindCurrentOrNearestTarget<MiningObject>(user, AdditiveCheck);
        if (!action.TargetInfo) return;
        const PackedEntity target = action.TargetInfo->Target;
        const bool growing = target.Has<GrowingTag>();
        // A growing target is ruled out before the tool is asked about, whatever the user carries.
        const bool canInteract =
            !growing && _tools.CanEquipAndUseMiningTool(userEntity, target.Get<MiningObject>().ToolType);
        UpdateOutline(action, canInteract, true);
        // Must come before the check below, since canInteract is false for a growing target too
        // and its progress would not be shown.
        if (growing) return ShowGrowth(user, target);
        if (!canInteract) {
            LostTarget(user);
            continue;
        }

        // A swing is already under way, so the hint stays up but no second one is started.
        if (busy) {
            SetCanInteractHint(action);
        } else {
            TryInteract(userEntity, action);
        }
        return ShowHarvestHint(target);
    }
}

// Lets growing objects through, because Run shows their progress; just the dead ones are passed
// over.
bool MiningObjectTargetSystem::AdditiveCheck(PackedEntity target) { return !IsDead(target); }

void MiningObjectTargetSystem::TryInteract(PackedEntity user, InteractionUserActionInfo& action) {
    // The tool is not equipped until the input check has started the interaction.
    if (!CheckInputAndStartInteract(user, action, true)) return;
    const PackedEntity target = action.TargetInfo->Target;
    _tools.EquipAndUseMiningTool(user, target.Get<MiningObject>().ToolType, target);
}

void MiningObjectTargetSystem::ShowHarvestHint(PackedEntity target) const {
    const auto& texts = _proxyInteractionService.InteractTriggersConfig();
    if (const auto* plant = target.Find<Plant>()) {
        _proxyInteractionService.SetHintText(texts.CanHarvestingHintText, plant->Config->Title(), true);
    } else if (const auto* bush = target.Find<Bush>()) {
        _proxyInteractionService.SetHintText(texts.CanHarvestingHintText, bush->Config->Title(), true);
    } else if (target.Has<Weed>()) {
        // Weeds have no title to show. A target that is neither plant, bush nor weed leaves the
        // hint text untouched.
        _proxyInteractionService.SetHintText(texts.CanKillWeedHintText, true);
    }
}

// Needs a target with a GrowingObject, whose percentage goes into the text. The icon stays null
// for anything but a plant or a bush.
void MiningObjectTargetSystem::ShowGrowth(InteractionUser& user, PackedEntity target) const {
    const auto* plant = target.Find<Plant>();
    const auto* bush = target.Find<Bush>();
    const Ui::Sprite* icon = plant ? plant->Config->Sprite() : bush ? bush->Config->Sprite() : nullptr;
    const std::string& format = _proxyInteractionService.InteractTriggersConfig().GrowingObjectHintTextFormat;
    Refuse(user, Text::Format(format, target.Get<GrowingObject>().GrownPercent()), icon);
}

} // namespace Furrow

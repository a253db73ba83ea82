/*
 * Finds a free bed for a user, picks a seed for its type, and shows the hint and starts the
 * planting on input. A run ends with the first user who may look for a target. The choice of seed
 * decides the path: with a seed the bed is offered, without one it is refused or left to weeding.
 */
#include "Core/Harvests/GardenBeds/PlantingGardenBedTargetSystem.h"

#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/Interactions/Tools/ToolService.h"

namespace Furrow {

void PlantingGardenBedTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        const PackedEntity userEntity = _world.Pack(entity);
        const bool busy = _tools.AlreadyUseSeedingTool(userEntity);
        // Claimed before the search, so that the claim holds even when no free bed is found.
        if (busy) Claim();

        // The predicate leaves out beds that have a plant or are full of weeds.
        auto& action = FindCurrentOrNearestTarget<GardenBed>(user, IsFreeForPlanting);
        if (!action.TargetInfo) return;
        const PackedEntity bed = action.TargetInfo->Target;
        const PlantConfig* seed = _seeds.GetPlantConfig(bed.Get<GardenBed>().Type);
        // Comes before the check for a seed because the outline also has to show that planting is
        // not possible.
        UpdateOutline(action, seed != nullptr, true);
        if (!seed) return RefuseWithoutSeeds(user, bed);

        // While the seeding tool is in use no second planting starts, but the hints below are
        // still set.
        if (!busy) TryInteract(userEntity, action, *seed);
        _proxyInteractionService.SetHint({}, seed->Sprite(), true);
        _proxyInteractionService.SetHintText(_proxyInteractionService.InteractTriggersConfig().CanPlantingHintText,
                                             seed->Title(), true);
        return;
    }
}

void PlantingGardenBedTargetSystem::TryInteract(PackedEntity user, InteractionUserActionInfo& action,
                                                const PlantConfig& seed) {
    // The tool is used only once the input has been accepted for this target.
    if (CheckInputAndStartInteract(user, action, true))
        _tools.TryEquipAndUseSeedingTool(user, seed, action.TargetInfo->Target);
}

void PlantingGardenBedTargetSystem::RefuseWithoutSeeds(InteractionUser& user, PackedEntity bed) const {
    // With no claim and no hint, the button is left to the pulling of the weeds.
    const auto* weeds = bed.Find<WeedsHolder>();
    // Reached by a bed that has some weeds but is not full, since IsFreeForPlanting lets it
    // through.
    if (weeds && !weeds->WeedEntities.empty()) return LostTarget(user);
    Refuse(user, _proxyInteractionService.InteractTriggersConfig().HasNotSeedsInInventoryHintText,
           _proxyInteractionService.DefaultCanNotInteractHintIcon());
}

} // namespace Furrow

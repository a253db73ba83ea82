/*
 * For each user who may look for a target, finds a building shop, outlines it, and shows the
 * window only once the input check has started the interaction.
 */
#include "Core/Harvests/BuildingShops/BuildingShopTargetSystem.h"

#include "Core/Harvests/BuildingShops/BuildingShop.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"

namespace Furrow {

void BuildingShopTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        auto& action = FindCurrentOrNearestTarget<BuildingShop>(user, AnyTarget);
        if (!action.TargetInfo) return;

        UpdateOutline(action, true, true);
        if (CheckInputAndStartInteract(_world.Pack(entity), action, true)) _shop.ShowWindow();
    }
}

} // namespace Furrow

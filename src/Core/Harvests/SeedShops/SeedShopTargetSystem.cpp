/*
 * Looks for a seed shop near each user that may interact, outlines it, and opens the window when
 * the input starts the interaction.
 */
#include "Core/Harvests/SeedShops/SeedShopTargetSystem.h"

#include "Core/Harvests/SeedShops/SeedShopComponent.h"
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"

namespace Furrow {

void SeedShopTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        auto& action = FindCurrentOrNearestTarget<SeedShop>(user, AnyTarget);
        if (!action.TargetInfo) return;
        UpdateOutline(action, true, true);
        // ShowWindow returns early while the window is open, so a repeated call does not rebuild
        // it.
        if (CheckInputAndStartInteract(_world.Pack(entity), action, true)) _window.ShowWindow();
    }
}

} // namespace Furrow

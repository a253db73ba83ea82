/*
 * Orders the inventory systems: the check for changes first, then the counters and stack views.
 */
#include "Infrastructure/Installers/Features/InventoryFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Inventories/GameInventoryCheckChangedSystem.h"
#include "Core/Inventories/Piles/InventoryRealStackViewSystem.h"
#include "Core/Inventories/Piles/InventoryStackView.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"

namespace Furrow {

InventoryFeature::InventoryFeature(ISystemFactory& factory) {
    // Both tags are dropped just before the new check, so those of one pass stay visible to other
    // systems until the next.
    ProxyFeature(*this, factory)
        .DelHere<SaveGameInventoryChangedTag>()
        .DelHere<TemporaryGameInventoryChangedTag>()
        .Add<GameInventoryCheckChangedSystem>()
        .Add<InventoryCountersHudSystem>()
        .Add<InventoryRealStackViewSystem>()
        .Add<InventoryStackViewSystem>();
}

} // namespace Furrow

/*
 * Lets a user aim at a stand whose cash box can pay out, and starts the payout on input.
 * AdditiveCheck narrows the targets with ProfitCollection::CanStart, and Run passes the same cash
 * box to ProfitCollection::Start.
 */
#include "Core/Harvests/ProductStands/CollectProductStandProfitTargetSystem.h"

#include "Core/Harvests/ProductStands/CollectingProfitSystems.h"

namespace Furrow {

void CollectProductStandProfitTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        auto& action = FindCurrentOrNearestTarget<ProductStand>(user, AdditiveCheck);
        if (!action.TargetInfo) return;
        if (CheckInputAndStartInteract(_world.Pack(entity), action, true)) {
            ProfitCollection::Start(action.TargetInfo->Target.Get<ProductStand>().OutputEntity, _world.Pack(entity));
        }
        UpdateOutline(action, true, true);
    }
}

// Tests the stand's OutputEntity, because the inventory, the pile and the payout markers are on
// the cash box.
bool CollectProductStandProfitTargetSystem::AdditiveCheck(PackedEntity stand) {
    return ProfitCollection::CanStart(stand.Get<ProductStand>().OutputEntity);
}

} // namespace Furrow

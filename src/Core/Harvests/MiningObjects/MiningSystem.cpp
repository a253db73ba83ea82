/*
 * Turns damage into products and experience. For each object that was hit, Run asks
 * MiningObject::TakeDue what the lost health has brought out, then hands it to Drop if a Character
 * struck the blow and to Send if not. Both ask for the inventory change right away and leave the
 * moving pieces to the drop and flight factories.
 */
#include "Core/Harvests/MiningObjects/MiningSystem.h"

#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/FlightItems/FlightItemsFactory.h"
#include "Common/Rewards/RewardUtils.h"
#include "Core/Characters/Character.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Interactions/ResourceDummies.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/GameInventoryRequestsService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/Loot/DropsFactory.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

// Weeds and other objects give 0, and Run then grants nothing.
int HarvestExpOf(PackedEntity object) {
    if (const auto* plant = object.Find<Plant>()) return plant->Config->HarvestExp;
    if (const auto* bush = object.Find<Bush>()) return bush->Config->HarvestExp;
    return 0;
}

} // namespace

void MiningSystem::Run() {
    for (auto [entity, mining, health, damage] : _hit) {
        // Recorded for each hit, even one that yields nothing.
        mining.State->LastHealth = health.CurrentHp();
        const PackedEntity source = _hit.World().Pack(entity);
        const Vec3 start = mining.SpawnRewardDummy->Position();
        const bool byPlayer = damage.From.Has<Character>();

        bool yielded = false;
        for (const ItemData& product : mining.Products) {
            // TakeDue counts the units as given, so it must be called once per product and hit.
            // With 4 units, a hit that takes a quarter of the health brings out 1.
            const ItemData due{product.Config,
                               static_cast<double>(mining.TakeDue(product, health.GetCurrentHealthPercent()))};
            if (due.Count <= 0) continue;
            yielded = true;
            if (byPlayer) {
                Drop(due, source, start, damage.From);
            } else {
                Send(due, source, start, damage.From);
            }
        }
        // Granted once per hit, however many products came out of it: two products from one hit
        // still earn HarvestExp a single time.
        const int exp = yielded && byPlayer ? HarvestExpOf(source) : 0;
        if (exp > 0) _levels.GiveExp(exp, true, true);
    }
}

void MiningSystem::Drop(const ItemData& item, PackedEntity source, Vec3 start, PackedEntity collector) {
    // Saved at once, as every grant is; the pieces raise the visible count as they arrive.
    const bool credits = collector.Has<GameInventory>();
    for (const ItemData& piece : RewardUtils::SplitItems(item)) {
        const bool dropped = _drops.Create({.ItemData = piece,
                                            .StartPoint = start,
                                            .IgnoreCollidersEntity = source,
                                            .FromRotation = Math::FromEuler(item.Config->SpawnRotation()),
                                            .CreditedTo = credits ? collector : PackedEntity()});
        // Asked for piece by piece, so a piece that could not be dropped is not credited.
        if (dropped && credits) _inventories.AddSaveInventoryRequest(collector, piece);
    }
}

void MiningSystem::Send(const ItemData& item, PackedEntity source, Vec3 start, PackedEntity receiver) {
    // One request covers the whole amount. The flights below are made from the same item, so
    // asking again for each piece would count it twice.
    _inventories.AddSaveInventoryRequest(receiver, item);
    for (const ItemData& piece : RewardUtils::SplitItems(item)) {
        _flights.Create({.ItemData = piece,
                         .MovementData = _assets.Settings().FlightItemsConfig->CollectItemMovementData.get(),
                         .StartPoint = start,
                         .EndDummy = receiver.Get<ResourceReceiver>().Dummy,
                         .FromRotation = Math::FromEuler(item.Config->SpawnRotation()),
                         .From = source,
                         .To = receiver});
    }
}

} // namespace Furrow

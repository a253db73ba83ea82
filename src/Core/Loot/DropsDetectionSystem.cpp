/*
 * Looks for drops near each collector with a physics query and turns those it may take into flight
 * items bound for that collector. A drop passes from lying to flying in the same run, which is
 * what stops a second collector from taking it. The saved count is raised here only for drops that
 * were not credited to a collector beforehand.
 */
#include "Core/Loot/DropsDetectionSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/FlightItems/FlightItemsFactory.h"
#include "Common/GameSettings.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Interactions/ResourceDummies.h"
#include "Core/Loot/LootsSettings.h"
#include "Engine/Physics/Physics.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void DropsDetectionSystem::Run() {
    // With no drops about, the physics queries are spared.
    if (_drops.IsEmpty()) return;
    const LootsSettings& settings = *_assets.Settings().LootsSettings;
    for (auto [collector, inventory, place] : _collectors) {
        Physics::OverlapSphere(place.Transform->Position(), settings.DropDetectionRadius, settings.DropLayerMask.Mask,
                               _colliders);
        for (const Physics::Collider* collider : _colliders) {
            const auto* object = collider->SceneNode().GetComponentInParent<EntityEcsComponent>();
            // A collider outside any entity gives an empty handle, which the component checks
            // below turn away.
            const PackedEntity drop = object ? object->Entity() : PackedEntity();
            // A collected drop is a flight item at once, so its other colliders do not count it again.
            if (!drop.Has<DroppedItem>() || drop.Has<FlightItem>() || drop.Has<GrowingTag>()) continue;
            const PackedEntity collecting = _collectors.World().Pack(collector);
            const PackedEntity owner = drop.Get<DroppedItem>().CreditedTo;
            // A drop without an owner goes to the first collector in the filter's order that
            // reaches it; an owned one is left lying until its own collector comes near.
            if (owner.IsEmpty() || owner == collecting) Collect(drop, collecting);
        }
    }
}

// Expects a drop that is not yet flying, and a collector with the receiver and inventory
// components. The flight starts from where the drop lies now, not from where it was thrown.
void DropsDetectionSystem::Collect(PackedEntity drop, PackedEntity collector) {
    const CreateFlightItemRequest request{.ItemData = drop.Get<DroppedItem>().ItemData,
                                          .MovementData =
                                              _assets.Settings().FlightItemsConfig->CollectItemMovementData.get(),
                                          .StartPoint = EcsFactory::NodeOf(drop)->Position(),
                                          .EndDummy = collector.Get<ResourceReceiver>().Dummy,
                                          .To = collector};
    // A credited drop is already in its collector's saved count, so adding it here would count it
    // twice.
    if (drop.Get<DroppedItem>().CreditedTo.IsEmpty()) collector.Get<GameInventory>().AddToSave(request.ItemData);
    FlightItemsFactory::RegisterFlightItem(drop, request);
}

} // namespace Furrow

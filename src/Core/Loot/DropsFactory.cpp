/*
 * Builds a drop from an item's prefab, marks it as collectable after a delay and throws it upwards
 * at a random slant. The checks come before anything is created, so a refused item leaves nothing
 * behind in the world.
 */
#include "Core/Loot/DropsFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Common/GameSettings.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemInterfaces.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Loot/DroppedItem.h"
#include "Core/Loot/LootsSettings.h"
#include "Engine/Base/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

constexpr float DropPassThroughSeconds = 3;

// The sideways part is at most as long as the upward 1, so a drop leaves no more than 45 degrees
// off vertical. Normalizing keeps the speed the same for every slant: a lean of (1, 0) at speed 5
// gives about 3.5 sideways and 3.5 up. A drop without a rigidbody stays where it was made.
void LaunchDrop(const Node& drop, float speed) {
    const Vec2 lean = GameRandom().InsideUnitCircle();
    auto* body = drop.GetComponent<Physics::Rigidbody>();
    if (!body) return;
    body->SetKinematic(false);
    body->AddVelocity(Math::Normalized(Vec3(lean.x, 1, lean.y)) * speed);
}

} // namespace

bool DropsFactory::Create(const CreateDropItemRequest& request) {
    // A null config fails the cast as well, and so ends in false.
    const auto* config = dynamic_cast<const IDropItemConfig*>(request.ItemData.Config);
    if (!config || !config->Prefab()) return false;
    const LootsSettings& settings = *_assets.Settings().LootsSettings;
    const PackedEntity drop = _coreFactory.CreateAndInit(*config->Prefab(), request.StartPoint, request.FromRotation);
    if (request.IgnoreCollidersEntity.IsValid()) {
        ProxyPhysics::MakeIgnoreCollisionRequest(drop, request.IgnoreCollidersEntity, DropPassThroughSeconds);
    }
    drop.GetOrCreate<DroppedItem>() = {request.ItemData, request.CreditedTo};
    // The detection system passes over a drop while it has the growing tag.
    GrowingFactory::RegisterGrowing(drop, settings.DropItemCollectDelay);
    LaunchDrop(*EcsFactory::NodeOf(drop), request.Force.value_or(settings.DropItemForce));
    return true;
}

} // namespace Furrow

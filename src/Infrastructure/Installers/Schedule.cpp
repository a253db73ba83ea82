/*
 * Builds the game's three schedules by listing their systems; the order of the lines is the order
 * of a pass. Each constructor wraps its own feature in a ProxyFeature, which takes the factory and
 * fills that feature. DelHere holds a place in the list just as a system does, so its position
 * decides which systems still see the component. CommonFeature and DestroyFeature are nested in
 * UpdateSchedule, one near its start and one near its end.
 */
#include "Infrastructure/Installers/Schedule.h"

#include "Common/Ecs/Destroying/DestroySystems.h"
#include "Common/Ecs/DisableSystem.h"
#include "Common/Ecs/Effects/EffectFeature.h"
#include "Common/Ecs/Events/EventsBus.h"
#include "Common/Ecs/Outlines/OutlineFeature.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/Physics/TimedIgnoreCollisionSystem.h"
#include "Common/Ecs/ProxyFeature.h"
#include "Common/Ecs/Timing/ScalerSystem.h"
#include "Common/Ecs/Timing/TimerSystem.h"
#include "Common/FlightItems/FlightItemFeature.h"
#include "Common/UI/UIInitSystem.h"
#include "Common/Views/SetColorMaterial.h"
#include "Core/AI/AIFeature.h"
#include "Core/Characters/CharacterMovementSystem.h"
#include "Core/Characters/CharacterRotationSystems.h"
#include "Core/Characters/CharacterSavePositionAndRotationSystem.h"
#include "Core/Characters/SpawnCharacterSystem.h"
#include "Core/Common/LifeTimeStateHolder.h"
#include "Core/Entities/EntityStateHolderCheckDestroySystem.h"
#include "Core/Harvests/BuildingShops/CheckDestroyBuildingShopItemSystem.h"
#include "Core/Harvests/GardenBeds/CheckDestroyGardenBedProductSystem.h"
#include "Core/Harvests/Weeds/CheckDestroyWeedSystem.h"
#include "Core/Input/InputSystem.h"
#include "Core/Loot/LootFeature.h"
#include "Core/ObjectPlacements/Grids/CheckDestroyGridObjectSystem.h"
#include "Core/ObjectPlacements/ObjectPlacementFeature.h"
#include "Core/RewardAnimations/RewardAnimationFeature.h"
#include "Core/UI/UICoreGame.h"
#include "Infrastructure/Installers/Features/DamageFeature.h"
#include "Infrastructure/Installers/Features/HarvestFeature.h"
#include "Infrastructure/Installers/Features/InteractionFeature.h"
#include "Infrastructure/Installers/Features/InventoryFeature.h"

namespace Furrow {

FixedUpdateSchedule::FixedUpdateSchedule(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    systems.Add<TimedIgnoreCollisionSystem>();
    systems.Add<CharacterMovementSystem>();
    // Saving follows movement, so what is stored belongs to this step and not to the one before.
    systems.Add<CharacterSavePositionAndRotationSystem>();
}

UpdateSchedule::UpdateSchedule(ISystemFactory& factory, EventsBus& events) {
    ProxyFeature systems(*this, factory);
    // Cleared at the start of a pass and not at its end, so what is tagged during one pass stays
    // tagged until the next begins.
    systems.DelHere<NewTag>();
    systems.DelHere<NewEntityTag>();

    // What comes into being.
    systems.Add<UIInitSystem<UICoreGame>>();
    systems.Add<SpawnCharacterSystem>();
    systems.Add<DisableSystem>();
    systems.Add<CommonFeature>();

    // What the player and the walkers want.
    systems.Add<InputSystem>();
    systems.Add<AIFeature>();

    // Items on their way.
    systems.Add<LootFeature>();
    systems.Add<FlightItemFeature>();
    systems.Add<InventoryFeature>();

    // Acting on the farm.
    systems.Add<InteractionFeature>();
    systems.Add<DamageFeature>();
    systems.Add<HarvestFeature>();
    systems.Add<ObjectPlacementFeature>();

    // What goes, and what marks its going.
    systems.Add<DestroyFeature>();
    systems.Add<EffectFeature>();
    systems.Add<RewardAnimationFeature>();

    // Views.
    systems.Add<OutlineSystem>();
    systems.Add<SetColorMaterialSystem>();
    // Both requests end right after the system that handles them. One made further down the list
    // lasts until this point in the next pass.
    systems.DelHere<SetColorMaterialRequest>();
    systems.DelHere<ReturnColorMaterialRequest>();

    // What lasts only for a pass.
    systems.DelHere<PhysicTriggerData>();
    systems.DelHere<PhysicCollisionData>();
    auto destroyEvents = events.GetDestroyEventsSystem();
    // The event has to be named before the next line, which moves the system away and leaves
    // nothing here to configure. Since this system runs last, a SpawnCharacterEvent raised after
    // SpawnCharacterSystem's turn is gone before that system runs again.
    destroyEvents->IncSingleton<SpawnCharacterEvent>();
    systems.Add(std::move(destroyEvents));
}

LateUpdateSchedule::LateUpdateSchedule(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    systems.Add<CharacterRotationSystem>();
    systems.Add<ForceCameraRotationSystem>();
}

CommonFeature::CommonFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    // Marks from the last pass go before the systems below run, so a mark they set can be read by
    // everything later in UpdateSchedule.
    systems.DelHere<TimerDone>();
    systems.DelHere<OnEndScale>();
    systems.Add<TimerSystem>();
    systems.Add<LifeTimeStateHolderSystem>();
    systems.Add<ScalerSystem>();
}

DestroyFeature::DestroyFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    systems.Add<UnpackChildsBeforeDestroySystem>();
    systems.Add<EntityStateHolderCheckDestroySystem>();
    systems.Add<CheckDestroyGardenBedProductSystem>();
    systems.Add<CheckDestroyWeedSystem>();
    systems.Add<CheckDestroyGridObjectSystem>();
    systems.Add<CheckDestroyBuildingShopItemSystem>();
    // The scene node goes before its entity, and the entity goes last, when the checks above no
    // longer need its components.
    systems.Add<SceneNodeDestroySystem>();
    systems.Add<DestroyEntitySystem>();
}

} // namespace Furrow

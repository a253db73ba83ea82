/*
 * Gives each new holder one entity per trigger component found for its node. Run passes a holder
 * to InitHolder, which has MakeTrigger build the entity from the record that Resolve fills, then
 * links it to the holder as owner and parent. The done tag is added last, so a holder whose setup
 * throws stays in the filter and is taken up again in a later pass, without repeating the triggers
 * that already exist.
 */
#include "Core/Interactions/Triggers/InteractTriggerHolderInitSystem.h"

#include <stdexcept>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/ProxyEcs.h"
#include "Common/Utils/Helper.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Engine/Physics/Collider.h"

namespace Furrow {

namespace {

// The type of the tag's Data member decides which settings the cast accepts. Range settings, for
// example, fill the range tag and return true, while the raycast tag is not added and returns
// false. Null settings fail for every tag.
template <class SearchTag>
bool TryAddSearchTag(PackedEntity trigger) {
    const auto data = dynamic_cast<decltype(SearchTag::Data)>(trigger.Get<InteractTrigger>().SearchTargetLogicData);
    if (data) trigger.GetOrCreate<SearchTag>().Data = data;
    return data != nullptr;
}

} // namespace

void InteractTriggerHolderInitSystem::Run() {
    for (const Ecs::Entity entity : _newHolders.Entities()) {
        // One badly set up object must not keep all that come after it from being used.
        Log::Guard([&] { InitHolder(_world.Pack(entity), *_world.Get<SceneNodeComponent>(entity).SceneNode); });
    }
}

void InteractTriggerHolderInitSystem::InitHolder(PackedEntity holder, const Node& node) {
    for (auto* collider : ProxyEcs::GetComponentsInChildren<InteractTriggerCollider>(node)) {
        // A holder that failed half way is tried again.
        if (collider->TriggerEntity.IsValid()) continue;
        // Assigned only after MakeTrigger has returned, so a throw leaves TriggerEntity as it was
        // and the next try does not skip this trigger.
        collider->TriggerEntity = MakeTrigger(*collider);
        collider->TriggerEntity.GetOrCreate<InteractTriggerOwnerReference>().Entity = holder;
        EcsParentFactory::SetParent(collider->TriggerEntity, holder);
    }
    // Takes the holder out of the filter, so it must stay behind the loop. A holder without any
    // triggers gets it as well.
    holder.GetOrCreate<InteractTriggerHolderWasInitTag>();
}

// Returns an entity with exactly one search tag, or throws and leaves no entity behind.
PackedEntity InteractTriggerHolderInitSystem::MakeTrigger(InteractTriggerCollider& collider) {
    const PackedEntity trigger = EcsFactory::AddNewEntity(_world, Resolve(collider));
    trigger.GetOrCreate<RefComponent<InteractTriggerCollider>>().Value = collider;
    const InteractionLogicType logic = trigger.Get<InteractTrigger>().InteractionLogicType;
    EcsFactory::AddOrDel<ImmediatelyInteractionLogicTag>(trigger, logic == InteractionLogicType::Immediately);
    EcsFactory::AddOrDel<ButtonInteractionLogicTag>(trigger, logic == InteractionLogicType::Button);

    // The first match ends the chain, which keeps a trigger from getting two search tags.
    if (TryAddSearchTag<RangeInteractSearchTargetLogicTag>(trigger) ||
        TryAddSearchTag<RaycastInteractSearchTargetLogicTag>(trigger) ||
        TryAddSearchTag<ScreenSpaceInteractSearchTargetLogicTag>(trigger)) {
        return trigger;
    }
    // The entity already exists here. Without this, each new try for the holder would leave
    // another ownerless trigger in the world.
    _world.Delete(trigger.Id());
    throw std::out_of_range("The trigger has no search settings. Path = " +
                            Helper::GetPathInScene(collider.SceneNode()));
}

// The settings and icons are held as plain pointers, so what they point to has to outlive the
// trigger.
InteractTrigger InteractTriggerHolderInitSystem::Resolve(InteractTriggerCollider& collider) const {
    return {.ActionType = collider.Type(),
            .InteractionLogicType = _interaction.GetTriggerInteractType(collider),
            .SearchTargetLogicData = _interaction.GetInteractSearchLogicData(collider),
            .MarkerIcon = _interaction.GetMarkerIcon(collider),
            .InteractMainButtonIcon = _interaction.GetMainButtonIcon(collider),
            .CanInteractHintText = _interaction.GetCanInteractHintText(collider),
            .CanInteractHintIcon = _interaction.GetCanInteractHintIcon(collider),
            .Dummy = collider.Dummy(),
            .Collider = collider.SceneNode().GetComponent<Physics::Collider>()};
}

} // namespace Furrow

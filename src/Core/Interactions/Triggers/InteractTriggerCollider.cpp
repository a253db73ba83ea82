/*
 * Loads the trigger settings placed on a node and marks holder entities, which
 * InteractTriggerHolderInitSystem then finds by that mark.
 */
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"

#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Engine/Content/Fields.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

// A collider set in the content wins. Otherwise the one on this component's own node is looked up
// at the first call and kept.
Physics::Collider* InteractTriggerCollider::Collider() {
    if (!_collider) _collider = SceneNode().GetComponent<Physics::Collider>();
    return _collider;
}

void InteractTriggerCollider::Fields(FieldVisitor& field) {
    field("TriggerType", _triggerType);
    field("OverrideInteractionLogicType", OverrideInteractionLogicType);
    field("OverrideSearchLogicData", OverrideSearchLogicData);
    field("OverrideMarkerIcon", OverrideMarkerIcon);
    field("OverrideInteractMainButtonIcon", OverrideInteractMainButtonIcon);
    field("OverrideCanInteractHintText", OverrideCanInteractHintText);
    field("OverrideCanInteractHintIcon", OverrideCanInteractHintIcon);
    field("HudIndicatorDummy", _hudIndicatorDummy);
    field("Collider", _collider);
}

void InteractTriggerHolderComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // Only marks the entity. Its trigger entities follow when the init system next runs.
    world.GetOrAdd<InteractTriggerHolder>(entity);
}

} // namespace Furrow

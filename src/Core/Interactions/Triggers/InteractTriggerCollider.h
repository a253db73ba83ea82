#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Ecs/AEcsComponent.h"
#include "Core/Interactions/InteractTriggersConfig.h"

namespace Furrow::Physics {
class Collider;
}

namespace Furrow {

/// Makes its node's collider a way to act on the holder at or above it. A node may carry several.
class InteractTriggerCollider final : public Component {
public:
    InteractActionType Type() const { return _triggerType; }
    /// Where a marker would stand.
    Node& Dummy() const { return _hudIndicatorDummy ? *_hudIndicatorDummy : SceneNode(); }
    Physics::Collider* Collider();

    void Fields(FieldVisitor& field) override;

    // Each that is set replaces what the settings give for this kind.
    std::optional<InteractionLogicType> OverrideInteractionLogicType;
    std::unique_ptr<InteractionSearchTargetLogicData> OverrideSearchLogicData;
    std::optional<const Ui::Sprite*> OverrideMarkerIcon;
    std::optional<const Ui::Sprite*> OverrideInteractMainButtonIcon;
    std::optional<std::string> OverrideCanInteractHintText;
    std::optional<const Ui::Sprite*> OverrideCanInteractHintIcon;

    /// The entity made from this, from the holder's first update pass on.
    PackedEntity TriggerEntity;

private:
    InteractActionType _triggerType = InteractActionType::None;
    Ref<Node> _hudIndicatorDummy;
    Ref<Physics::Collider> _collider;
};

/// Makes its entity the owner of the triggers at and under its node, short of any nested entity.
class InteractTriggerHolderComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
};

} // namespace Furrow

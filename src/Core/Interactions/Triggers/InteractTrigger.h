#pragma once

#include <string>
#include <string_view>

#include "Common/Ecs/PackedEntity.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Physics {
class Collider;
}

namespace Furrow {

/// Marks an object that carries triggers, on its node or under it.
struct InteractTriggerHolder {};
/// The holder's trigger entities exist.
struct InteractTriggerHolderWasInitTag {};

/// One way to act on an object, with its settings resolved. Each is an entity of its own, and a child of its owner.
struct InteractTrigger {
    InteractActionType ActionType = InteractActionType::None;
    Furrow::InteractionLogicType InteractionLogicType = Furrow::InteractionLogicType::None;
    const InteractionSearchTargetLogicData* SearchTargetLogicData = nullptr;
    const Ui::Sprite* MarkerIcon = nullptr;
    const Ui::Sprite* InteractMainButtonIcon = nullptr;
    std::string CanInteractHintText;
    const Ui::Sprite* CanInteractHintIcon = nullptr;
    Ref<Node> Dummy;
    Ref<Physics::Collider> Collider;
};

struct InteractTriggerOwnerReference {
    PackedEntity Entity;
};

struct ImmediatelyInteractionLogicTag {};
struct ButtonInteractionLogicTag {};

// A trigger has exactly one of these three.
struct RangeInteractSearchTargetLogicTag {
    const RangeSearchTargetLogicData* Data = nullptr;
};

struct RaycastInteractSearchTargetLogicTag {
    const RaycastSearchTargetLogicData* Data = nullptr;
};

struct ScreenSpaceInteractSearchTargetLogicTag {
    const ScreenSpaceSearchTargetLogicData* Data = nullptr;
};

} // namespace Furrow

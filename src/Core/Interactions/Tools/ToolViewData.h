#pragma once

#include <memory>
#include <span>
#include <string>

#include "Core/Interactions/Tools/MiningToolType.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Animation {
class Animator;
}

namespace Furrow {

class ToolAnimationEventReceiver;

/// One tool of the player's template.
class ToolViewData : public ContentObject {
public:
    /// Stands unturned at the eye, with the tool somewhere under it.
    Ref<Node> View;
    std::string UseToolAnimationTriggerName = "Use";
    /// Where these two are not set, the first at or under `View` is taken.
    Ref<Animation::Animator> Animator;
    Ref<ToolAnimationEventReceiver> AnimationEventReceiver;
    /// 0 leaves the character's.
    float OverrideHolsterAfkTime = 0;

    void Fields(FieldVisitor& field) override;
};

class MiningToolViewData final : public ToolViewData {
public:
    MiningToolType Type = MiningToolType::None;
    float Damage = 0;

    void Fields(FieldVisitor& field) override;
};

class SeedingToolViewData final : public ToolViewData {};

class DemolitionToolViewData final : public ToolViewData {};

/// On the player. The list stays its converter's.
struct ToolViews {
    float HolsterAfkTime = 1;
    std::span<const std::unique_ptr<ToolViewData>> Values;
};

} // namespace Furrow

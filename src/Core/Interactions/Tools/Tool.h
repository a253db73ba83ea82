#pragma once

#include <string>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Core/Interactions/Tools/MiningToolType.h"
#include "Engine/Scene/Ref.h"

namespace Furrow::Animation {
class Animator;
}

namespace Furrow {

class PlantConfig;
class ToolAnimationEventReceiver;

struct Tool {
    /// The animator state that a use plays.
    std::string UseAnimationTriggerName;
    Ref<Animation::Animator> Animator;
    Ref<ToolAnimationEventReceiver> AnimationEventReceiver;
};

// A tool has one of these three.
struct MiningTool {
    MiningToolType Type = MiningToolType::None;
    float Damage = 0;
    PackedEntity TargetEntity;
};

struct SeedingTool {
    const Furrow::PlantConfig* PlantConfig = nullptr;
    PackedEntity TargetEntity;
};

struct DemolitionTool {
    PackedEntity TargetEntity;
};

/// A use was asked for, and its animation has not begun.
struct WaitUseTool {};
struct DuringUseTool {};

/// Seconds for which the tool has been in hand and idle.
struct AfkTool {
    float Time = 0;
};

/// Idle seconds after which the tool is put away.
struct HolsterAfkTime {
    float Value = 0;
};

/// The player's tools.
struct ToolHolster {
    std::vector<PackedEntity> Entities;
};

namespace ToolUtils {

inline bool AlreadyUsed(PackedEntity tool) { return tool.Has<WaitUseTool>() || tool.Has<DuringUseTool>(); }

} // namespace ToolUtils

} // namespace Furrow

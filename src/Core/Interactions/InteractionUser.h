#pragma once

#include <optional>

#include "Core/Interactions/InteractTargetService.h"

namespace Furrow {

class InteractTriggersConfig;

/// What the user is aiming at, for one kind of interaction.
struct InteractionTargetInfo {
    PackedEntity Target;
    InteractTriggerTargetInfo TriggerTargetInfo;
    double FindTime = 0;
    /// Seconds held so far toward the next firing.
    float ButtonHoldTime = 0;
};

/// Where the user stands with one kind of interaction. The three delays are those of `InteractActionData`.
struct InteractionUserActionInfo {
    float FirstDelay = 0;
    float PrepareTime = 0;
    float RepeatClickDelay = 0;
    std::optional<InteractionTargetInfo> TargetInfo;
    /// The game time of the last firing, until the input is released.
    std::optional<double> LastClickTime;
    bool WasShowButton = false;
};

/// On whoever can act on objects: the player.
struct InteractionUser {
    ByActionType<InteractionUserActionInfo> ActionInfosByActionTypes;

    /// A user with the delays of every kind that the settings list.
    static InteractionUser From(const InteractTriggersConfig& config);

    /// Null unless the user has a living target of that kind.
    const InteractionUserActionInfo* CheckTarget(InteractActionType type) const;
    /// Empty unless that entity is a user with a living target of that kind.
    static PackedEntity TargetOf(PackedEntity user, InteractActionType type);
};

/// On the user while a hold is under way, from the target system to the start of the next interaction pass.
struct InteractTriggerProgress {
    /// Above 0 and below 1.
    float Value = 0;
};

} // namespace Furrow

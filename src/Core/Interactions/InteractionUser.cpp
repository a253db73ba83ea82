/*
 * Builds a user's records from the settings and tells whether a kind's target is still alive;
 * TargetOf goes through CheckTarget, so both apply one test.
 */
#include "Core/Interactions/InteractionUser.h"

#include "Core/Interactions/InteractTriggersConfig.h"

namespace Furrow {

InteractionUser InteractionUser::From(const InteractTriggersConfig& config) {
    InteractionUser user;
    // Only listed kinds get a record, since DefaultData is not consulted here.
    for (const auto& [type, data] : config.Datas) {
        auto& action = user.ActionInfosByActionTypes[type] = InteractionUserActionInfo();
        action->FirstDelay = data.FirstDelay;
        action->PrepareTime = data.PrepareTime;
        action->RepeatClickDelay = data.RepeatClickDelay;
    }
    return user;
}

const InteractionUserActionInfo* InteractionUser::CheckTarget(InteractActionType type) const {
    const auto& action = ActionInfosByActionTypes[type];
    // The order matters: record, then target, then entity. A target that has died stays stored but
    // reads as null.
    return action && action->TargetInfo && action->TargetInfo->Target.IsValid() ? &*action : nullptr;
}

PackedEntity InteractionUser::TargetOf(PackedEntity user, InteractActionType type) {
    const auto* record = user.Find<InteractionUser>();
    const auto* action = record ? record->CheckTarget(type) : nullptr;
    return action ? action->TargetInfo->Target : PackedEntity();
}

} // namespace Furrow

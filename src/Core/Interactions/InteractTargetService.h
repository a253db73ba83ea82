#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Core/Input/InputData.h"
#include "Core/Interactions/InteractActionType.h"

namespace Furrow {

/// A trigger that the player could use in this frame.
struct InteractTriggerTargetInfo {
    PackedEntity Trigger;
    /// Higher is better.
    float ClosestScore = 0;
};

/// An object's best candidate of each kind. It lasts from the searches to the end of the interaction feature.
struct InteractionCanTargetTag {
    ByActionType<InteractTriggerTargetInfo> TriggerTargetInfosByActionTypes;
};

/// Takes the searches' candidates, and tells the target systems which buttons are down.
class InteractTargetService {
public:
    explicit InteractTargetService(const InputData& input) : _input(input) {}

    bool MainInteractButtonPressed() const { return _input.MainInteractButtonPressed; }
    bool StartPlaceObjectButtonPressed() const { return _input.StartPlaceObjectButtonPressed; }
    bool OpenInventoryBagButtonPressed() const { return _input.OpenInventoryBagButtonPressed; }

    /// Of two with the same score, the first stays.
    void SetCanTarget(PackedEntity owner, InteractActionType type, const InteractTriggerTargetInfo& info) const {
        auto& held = owner.GetOrCreate<InteractionCanTargetTag>().TriggerTargetInfosByActionTypes[type];
        if (!held || info.ClosestScore > held->ClosestScore) held = info;
    }

    /// Null when the object is no candidate of that kind in this frame.
    static const InteractTriggerTargetInfo* FindCandidate(PackedEntity owner, InteractActionType type) {
        const auto* tag = owner.Find<InteractionCanTargetTag>();
        return tag && tag->TriggerTargetInfosByActionTypes[type] ? &*tag->TriggerTargetInfosByActionTypes[type]
                                                                 : nullptr;
    }

private:
    const InputData& _input;
};

} // namespace Furrow

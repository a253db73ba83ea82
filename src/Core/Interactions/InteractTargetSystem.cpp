/*
 * Shared steps for systems that each handle one kind of interaction, given by InteractType. A
 * system asks whether it may look, picks the best candidate left by the searches, and then checks
 * input, which builds up hold time until the trigger fires. The state lives in the user's action
 * info for that kind: the target with its hold time, and the time of the last firing. The main
 * interaction also reports to ProxyInteractionService what it could do and what it started.
 */
#include "Core/Interactions/InteractTargetSystem.h"

#include <limits>
#include <stdexcept>

#include "Core/Interactions/Outlines/InteractOutlines.h"
#include "Core/Interactions/Searching/CameraRaycastData.h"
#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

namespace {

// With no last firing there is nothing to wait for, so the first one is not held back here.
bool IsWaitingToRepeat(const InteractionUserActionInfo& action) {
    return action.LastClickTime && Time::Now() - *action.LastClickTime < action.RepeatClickDelay;
}

// FirstDelay counts only until the first firing of a press. With a PrepareTime of 0.2 and a
// FirstDelay of 0.3, the first needs 0.5 seconds and each repeat 0.2, counted once
// RepeatClickDelay has passed.
float NeededHoldTime(const InteractionUserActionInfo& action) {
    return action.PrepareTime + (action.LastClickTime ? 0 : action.FirstDelay);
}

PackedEntity CurrentTrigger(const InteractionUserActionInfo& action) {
    return action.TargetInfo ? action.TargetInfo->TriggerTargetInfo.Trigger : PackedEntity();
}

} // namespace

InteractTargetSystem::InteractTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                                           InteractOutlineService& outlines, Ecs::World& world)
    : _interactTargetService(targets), _proxyInteractionService(interaction), _interactOutlineService(outlines),
      _world(world), _userFilter(world), _candidates(world) {}

ISystemsOrderCheck::Types InteractTargetSystem::InputTypes() const { return {&typeid(CameraRaycastData)}; }

// A refusal also drops the target, so an old one cannot keep its hold time while another
// interaction has the turn.
bool InteractTargetSystem::MayLookForTarget(InteractionUser& user, bool isMain) const {
    if (_proxyInteractionService.CanStartInteract(InteractType(), isMain)) return true;
    LostTarget(user);
    return false;
}

void InteractTargetSystem::Claim() const {
    _proxyInteractionService.StartInteract(InteractType());
    _proxyInteractionService.StartPreInteract(InteractType());
}

// Only the target goes, and its hold time with it; the delays and LastClickTime stay in the action
// info.
void InteractTargetSystem::LostTarget(InteractionUser& user) const {
    if (auto& action = user.ActionInfosByActionTypes[InteractType()]) action->TargetInfo.reset();
}

// The target is dropped so that nothing can fire, yet the kind is still announced and given a
// hint, so the player learns the reason.
void InteractTargetSystem::Refuse(InteractionUser& user, std::string_view reason, const Ui::Sprite* icon) const {
    LostTarget(user);
    _proxyInteractionService.StartPreInteract(InteractType());
    _proxyInteractionService.SetHint(reason, icon, true);
}

InteractionUserActionInfo& InteractTargetSystem::FindTargetIn(const Ecs::PoolBase& owners, InteractionUser& user,
                                                              const TargetCheck& additionalCheck,
                                                              InteractionTargetCallback* callback) {
    auto& action = user.ActionInfosByActionTypes[InteractType()];
    if (!action) action = InteractionUserActionInfo();
    auto& current = action->TargetInfo;

    // This check also has a side effect: it refreshes the current target's trigger and score from
    // this frame's candidates, while its hold time is kept.
    const bool stillQualifies =
        current && CheckCanTargetAndReplaceInfo(*current) && additionalCheck && additionalCheck(current->Target);
    const auto nearest = TryFindNearestTargetInfo(owners, additionalCheck);

    auto outcome = InteractionTargetCallback::Same;
    // Another object that wins the search takes over even if the current one still qualifies, and
    // its hold time starts at zero. When the same object wins again, it is left alone so that the
    // hold goes on.
    if (nearest && !(stillQualifies && nearest->Target == current->Target)) {
        current = nearest;
        outcome = InteractionTargetCallback::New;
    } else if (current && !stillQualifies) {
        current.reset();
        outcome = InteractionTargetCallback::Lost;
    }
    if (callback) *callback = outcome;
    return *action;
}

bool InteractTargetSystem::CheckCanTargetAndReplaceInfo(InteractionTargetInfo& target) const {
    const auto* candidate = InteractTargetService::FindCandidate(target.Target, InteractType());
    if (candidate) target.TriggerTargetInfo = *candidate;
    return candidate != nullptr;
}

std::optional<InteractionTargetInfo>
InteractTargetSystem::TryFindNearestTargetInfo(const Ecs::PoolBase& owners, const TargetCheck& additionalCheck) const {
    std::optional<InteractionTargetInfo> nearest;
    // The lowest float, not zero, lets candidates with negative scores win too.
    float bestScore = std::numeric_limits<float>::lowest();
    for (auto [entity, tag] : _candidates) {
        const auto& candidate = tag.TriggerTargetInfosByActionTypes[InteractType()];
        // Only a strictly lower score is skipped, so of equals the later one wins: scores 3, 5 and
        // 5 give the third entity. The caller's check comes last and runs only for candidates that
        // could still win.
        if (!candidate || !owners.Has(entity) || candidate->ClosestScore < bestScore) continue;
        if (!candidate->Trigger.IsValid() || (additionalCheck && !additionalCheck(_world.Pack(entity)))) continue;
        bestScore = candidate->ClosestScore;
        nearest = InteractionTargetInfo{_world.Pack(entity), *candidate, Time::Now(), 0};
    }
    return nearest;
}

// The action must have a target. The main interaction is announced before the input is read, so
// the button can show what it would do, but it counts as started only once it has fired.
bool InteractTargetSystem::CheckInputAndStartInteract(PackedEntity user, InteractionUserActionInfo& action,
                                                      bool isMain) {
    if (isMain) _proxyInteractionService.StartPreInteract(InteractType());
    const bool fired = CheckInput(user, action, isMain);
    if (isMain && fired) _proxyInteractionService.StartInteract(InteractType());
    return fired;
}

bool InteractTargetSystem::CheckInput(PackedEntity user, InteractionUserActionInfo& action, bool isMain) {
    const auto& trigger = CurrentTrigger(action).Get<InteractTrigger>();
    bool hasInput = true;
    switch (trigger.InteractionLogicType) {
    case InteractionLogicType::None: return false;
    // Input counts as given, so the hold time grows for as long as the object stays the target.
    case InteractionLogicType::Immediately: break;
    case InteractionLogicType::Button:
        if (isMain) {
            _proxyInteractionService.SetMainInteractButtonIcon(trigger.InteractMainButtonIcon);
            SetCanInteractHint(action);
        }
        hasInput = IsButtonPressed(isMain);
        break;
    default: throw std::out_of_range("Unknown InteractionLogicType");
    }

    // This must come before the test below, so that this frame's time counts and a trigger with no
    // needed time fires at once.
    UpdateButtonHoldTime(user, action, hasInput);
    if (!hasInput || IsWaitingToRepeat(action) || action.TargetInfo->ButtonHoldTime < NeededHoldTime(action))
        return false;
    // Each repeat has to build up its hold time from zero again, after the repeat delay.
    action.TargetInfo->ButtonHoldTime = 0;
    action.LastClickTime = Time::Now();
    return true;
}

// Apart from the main button, only two kinds have a button of their own; for the rest a button
// trigger does not fire.
bool InteractTargetSystem::IsButtonPressed(bool isMain) const {
    if (isMain) return _interactTargetService.MainInteractButtonPressed();
    switch (InteractType()) {
    case InteractActionType::PlaceableObject: return _interactTargetService.StartPlaceObjectButtonPressed();
    case InteractActionType::OpenBagInventoryWindow: return _interactTargetService.OpenInventoryBagButtonPressed();
    default: return false;
    }
}

void InteractTargetSystem::UpdateButtonHoldTime(PackedEntity user, InteractionUserActionInfo& action, bool hasInput) {
    float& held = action.TargetInfo->ButtonHoldTime;
    if (!hasInput) {
        // Letting go ends the series: the next press has no repeat delay, but needs FirstDelay
        // again.
        action.LastClickTime.reset();
        held = 0;
    } else if (!IsWaitingToRepeat(action)) {
        // Time spent waiting to repeat is not added. With a RepeatClickDelay of 1 and a
        // PrepareTime of 0.5, a held button fires about every 1.5 seconds.
        held += Time::DeltaTime();
        const float needed = NeededHoldTime(action);
        // Progress is written only for an unfinished hold, so 0.25 of 0.5 seconds gives 0.5, and a
        // trigger that fires at once shows no bar.
        if (held > 0 && held < needed) user.GetOrCreate<InteractTriggerProgress>().Value = held / needed;
    }
}

void InteractTargetSystem::UpdateOutline(const InteractionUserActionInfo& action, bool canInteract, bool isMain) const {
    if (!action.TargetInfo) return;
    _interactOutlineService.TrySetNewStatus(action.TargetInfo->Target, InteractType(), isMain, canInteract);
}

void InteractTargetSystem::SetCanInteractHint(const InteractionUserActionInfo& action) const {
    if (const auto* trigger = CurrentTrigger(action).Find<InteractTrigger>()) {
        _proxyInteractionService.SetHint(trigger->CanInteractHintText, trigger->CanInteractHintIcon, true);
    }
}

bool InteractTargetSystem::NeedsButton(const InteractionUserActionInfo& action) {
    return CurrentTrigger(action).Has<ButtonInteractionLogicTag>();
}

} // namespace Furrow

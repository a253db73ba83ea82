#pragma once

#include <functional>
#include <string_view>

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class InteractOutlineService;

/// What a search did to the user's target.
enum class InteractionTargetCallback { New, Same, Lost };

/// The base of the systems that each serve one kind of interaction. Those of the main button run in a fixed order,
/// and the first to reach a target shuts the others out for that pass. A typical one:
///
///     for (auto [entity, user] : _userFilter) {
///         if (!MayLookForTarget(user, true)) continue;
///         auto& action = FindCurrentOrNearestTarget<Well>(user, AnyTarget);
///         if (!action.TargetInfo) continue;
///         const bool hasWater = action.TargetInfo->Target.Get<Well>().Water > 0;
///         UpdateOutline(action, hasWater, true);
///         if (!hasWater) {
///             Refuse(user, "Dry", _proxyInteractionService.DefaultCanNotInteractHintIcon());
///         } else if (CheckInputAndStartInteract(_world.Pack(entity), action, true)) {
///             DrawWater(...);
///         }
///     }
class InteractTargetSystem : public Ecs::IRunSystem, public ISystemsOrderCheck {
public:
    InteractTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                         InteractOutlineService& outlines, Ecs::World& world);

    Types InputTypes() const final;
    Types OutputTypes() const final { return {}; }

protected:
    using TargetCheck = std::function<bool(PackedEntity)>;

    virtual InteractActionType InteractType() const = 0;

    static bool AnyTarget(PackedEntity) { return true; }

    /// Drops the user's target and says no while another kind holds a claim.
    bool MayLookForTarget(InteractionUser& user, bool isMain) const;
    /// Takes both claims, as a kind does for as long as its tool is in use.
    void Claim() const;
    void LostTarget(InteractionUser& user) const;
    /// Drops the target, shows why it cannot be acted on, and keeps the later kinds from taking its place.
    void Refuse(InteractionUser& user, std::string_view reason, const Ui::Sprite* icon) const;

    /// Aims the user at the best candidate that has a T and passes the check. The hold time lasts for as long as
    /// that stays the same object; with an empty check it starts over every frame.
    template <class T>
    InteractionUserActionInfo& FindCurrentOrNearestTarget(InteractionUser& user, const TargetCheck& additionalCheck,
                                                          InteractionTargetCallback* callback = nullptr) {
        return FindTargetIn(_world.Pool<T>(), user, additionalCheck, callback);
    }

    /// Whether the action fires in this frame. A main one takes the pre-claim, and the claim as it fires.
    bool CheckInputAndStartInteract(PackedEntity user, InteractionUserActionInfo& action, bool isMain);
    bool CheckInput(PackedEntity user, InteractionUserActionInfo& action, bool isMain);
    void UpdateOutline(const InteractionUserActionInfo& action, bool canInteract, bool isMain) const;
    void SetCanInteractHint(const InteractionUserActionInfo& action) const;
    /// Whether the current trigger waits for a button, so that a kind with a button of its own should ask for it.
    static bool NeedsButton(const InteractionUserActionInfo& action);

    InteractTargetService& _interactTargetService;
    ProxyInteractionService& _proxyInteractionService;
    InteractOutlineService& _interactOutlineService;
    Ecs::World& _world;
    Ecs::Filter<Inc<InteractionUser>> _userFilter;

private:
    InteractionUserActionInfo& FindTargetIn(const Ecs::PoolBase& owners, InteractionUser& user,
                                            const TargetCheck& additionalCheck, InteractionTargetCallback* callback);
    bool CheckCanTargetAndReplaceInfo(InteractionTargetInfo& target) const;
    std::optional<InteractionTargetInfo> TryFindNearestTargetInfo(const Ecs::PoolBase& owners,
                                                                  const TargetCheck& additionalCheck) const;
    bool IsButtonPressed(bool isMain) const;
    static void UpdateButtonHoldTime(PackedEntity user, InteractionUserActionInfo& action, bool hasInput);

    Ecs::Filter<Inc<InteractionCanTargetTag>> _candidates;
};

} // namespace Furrow

/*
 * Keeps the main button's claims, icon and hint on the game entity, and resolves the settings of a
 * trigger. The claim and hint methods all go through MainInfo, so without a game entity writes are
 * dropped and CanStartInteract says no. The getters look at the trigger's override first and then
 * at KindOf, which itself may end at the config's default record.
 */
#include "Core/Interactions/ProxyInteractionService.h"

#include "Common/Ecs/GameEntityProvider.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

const InteractTriggersConfig& ProxyInteractionService::InteractTriggersConfig() const {
    return *_assets.Settings().InteractTriggersConfig;
}

const Ui::Sprite* ProxyInteractionService::DefaultCanNotInteractHintIcon() const {
    return InteractTriggersConfig().DefaultCanNotInteractHintIcon;
}

// A free claim or one's own allows the start. If TriggerType is None and the pre-claim belongs to
// another kind, the answer is yes without alsoCheckPreInteract and no with it.
bool ProxyInteractionService::CanStartInteract(InteractActionType type, bool alsoCheckPreInteract) const {
    const auto allows = [type](InteractActionType holder) {
        return holder == InteractActionType::None || holder == type;
    };
    const auto* info = MainInfo();
    return info && allows(info->TriggerType) && (!alsoCheckPreInteract || allows(info->PreInteractTriggerType));
}

// Overwrites the holder without asking, as StartInteract does, so a kind that must respect others
// calls CanStartInteract first.
void ProxyInteractionService::StartPreInteract(InteractActionType type) {
    if (auto* info = MainInfo()) info->PreInteractTriggerType = type;
}

void ProxyInteractionService::StartInteract(InteractActionType type) {
    if (auto* info = MainInfo()) info->TriggerType = type;
}

void ProxyInteractionService::SetMainInteractButtonIcon(const Ui::Sprite* icon) {
    if (auto* info = MainInfo()) info->TriggerIcon = icon;
}

void ProxyInteractionService::SetHint(std::string_view text, const Ui::Sprite* icon, bool canOverride) {
    auto* info = MainInfo();
    // Text and icon are replaced as a pair, and an icon alone already counts as a hint. Without
    // canOverride the first writer wins.
    if (!info || (info->HasHint() && !canOverride)) return;
    info->HintText = text;
    info->HintIcon = icon;
}

void ProxyInteractionService::SetHintText(std::string_view prefix, std::string_view title, bool canOverride) {
    auto* info = MainInfo();
    // Looks at the text only and leaves the icon alone, so a hint that has just an icon can still
    // gain a text here.
    if (info && (canOverride || info->HintText.empty())) info->HintText.assign(prefix).append(title);
}

InteractionLogicType ProxyInteractionService::GetTriggerInteractType(const InteractTriggerCollider& trigger) const {
    return trigger.OverrideInteractionLogicType.value_or(KindOf(trigger).InteractionLogicType);
}

const InteractionSearchTargetLogicData*
ProxyInteractionService::GetInteractSearchLogicData(const InteractTriggerCollider& trigger) const {
    // Both sides are owning pointers, so they are bound by reference and only a raw pointer
    // leaves. It is null if neither is set.
    const auto& own = trigger.OverrideSearchLogicData;
    return (own ? own : KindOf(trigger).SearchTargetLogicData).get();
}

const Ui::Sprite* ProxyInteractionService::GetMarkerIcon(const InteractTriggerCollider& trigger) const {
    // An override that is set but null still counts, and gives no icon instead of the kind's.
    return trigger.OverrideMarkerIcon.value_or(KindOf(trigger).MarkerIcon);
}

const Ui::Sprite* ProxyInteractionService::GetMainButtonIcon(const InteractTriggerCollider& trigger) const {
    return trigger.OverrideInteractMainButtonIcon.value_or(KindOf(trigger).MainButtonIcon);
}

const Ui::Sprite* ProxyInteractionService::GetCanInteractHintIcon(const InteractTriggerCollider& trigger) const {
    const InteractActionData& kind = KindOf(trigger);
    // When the kind reuses the main button's icon, the trigger's override of that icon carries
    // over to the hint, unless the hint has an override of its own.
    const auto* usual =
        kind.UseMainButtonIconForCanInteractHint ? GetMainButtonIcon(trigger) : kind.CanInteractHintIcon;
    return trigger.OverrideCanInteractHintIcon.value_or(usual);
}

// The reference points into the trigger or the config, so it must not be kept beyond either.
const std::string& ProxyInteractionService::GetCanInteractHintText(const InteractTriggerCollider& trigger) const {
    const auto& own = trigger.OverrideCanInteractHintText;
    return own ? *own : KindOf(trigger).CanInteractHintText;
}

MainInteractionTriggerInfo* ProxyInteractionService::MainInfo() const {
    return _game.Entity().IsValid() ? &_game.Entity().GetOrCreate<MainInteractionTriggerInfo>() : nullptr;
}

const InteractActionData& ProxyInteractionService::KindOf(const InteractTriggerCollider& trigger) const {
    return InteractTriggersConfig().GetInteractActionData(trigger.Type());
}

} // namespace Furrow

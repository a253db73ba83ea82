#pragma once

#include <string>
#include <string_view>

#include "Core/Interactions/InteractTriggersConfig.h"

namespace Furrow {

class AssetProvider;
class GameEntityProvider;
class InteractTriggerCollider;

/// On the game entity: who has the main button, and what the HUD is to show for it. All but the claim is built anew
/// in every update pass.
struct MainInteractionTriggerInfo {
    const Ui::Sprite* TriggerIcon = nullptr;
    /// The pre-claim: the first kind to reach a target in this pass.
    InteractActionType PreInteractTriggerType = InteractActionType::None;
    /// The claim: the kind that has fired, for as long as the button stays held.
    InteractActionType TriggerType = InteractActionType::None;
    std::string HintText;
    const Ui::Sprite* HintIcon = nullptr;

    bool HasHint() const { return !HintText.empty() || HintIcon; }
};

struct InteractionHintData {
    const Ui::Sprite* Sprite = nullptr;
    std::string Text;
};

/// The target systems' way to the claims, the hint and the interaction settings.
class ProxyInteractionService {
public:
    ProxyInteractionService(AssetProvider& assets, GameEntityProvider& game) : _assets(assets), _game(game) {}

    const Furrow::InteractTriggersConfig& InteractTriggersConfig() const;
    const Ui::Sprite* DefaultCanNotInteractHintIcon() const;

    /// Whether no other kind holds the claim or, if asked, the pre-claim.
    bool CanStartInteract(InteractActionType type, bool alsoCheckPreInteract) const;
    void StartPreInteract(InteractActionType type);
    void StartInteract(InteractActionType type);

    void SetMainInteractButtonIcon(const Ui::Sprite* icon);
    void SetHint(std::string_view text, const Ui::Sprite* icon, bool canOverride);
    void SetHintText(std::string_view text, bool canOverride) { SetHintText(text, {}, canOverride); }
    /// "Harvest " and "Carrot", joined without a string being made every frame.
    void SetHintText(std::string_view prefix, std::string_view title, bool canOverride);

    // A trigger's own setting where it has one, and else that of its kind.
    InteractionLogicType GetTriggerInteractType(const InteractTriggerCollider& trigger) const;
    const InteractionSearchTargetLogicData* GetInteractSearchLogicData(const InteractTriggerCollider& trigger) const;
    const Ui::Sprite* GetMarkerIcon(const InteractTriggerCollider& trigger) const;
    const Ui::Sprite* GetMainButtonIcon(const InteractTriggerCollider& trigger) const;
    const Ui::Sprite* GetCanInteractHintIcon(const InteractTriggerCollider& trigger) const;
    const std::string& GetCanInteractHintText(const InteractTriggerCollider& trigger) const;

private:
    /// Null while there is no game entity.
    MainInteractionTriggerInfo* MainInfo() const;
    const InteractActionData& KindOf(const InteractTriggerCollider& trigger) const;

    AssetProvider& _assets;
    GameEntityProvider& _game;
};

} // namespace Furrow

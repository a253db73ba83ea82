/*
 * Registers the types through which a character finds a target, is shown what can be done with it,
 * and acts on it with a tool. The calls follow that path: target search and triggers first, then
 * the HUD, then the character and the tools. A new type belongs in the group that it serves, with
 * its header included above.
 */
#include "Infrastructure/Installers/Types/InteractionTypes.h"

#include "Core/Characters/CharacterComponent.h"
#include "Core/Interactions/Carrying/CarrierInformationPanel.h"
#include "Core/Interactions/Carrying/DropCarryableObjectButton.h"
#include "Core/Interactions/Hud/Crosshair.h"
#include "Core/Interactions/Hud/InteractButtons.h"
#include "Core/Interactions/Hud/InteractTargetInformationPanel.h"
#include "Core/Interactions/Hud/KeyedInteractButtons.h"
#include "Core/Interactions/Outlines/InteractOutlines.h"
#include "Core/Interactions/ResourceDummies.h"
#include "Core/Interactions/Tools/ToolAnimation.h"
#include "Core/Interactions/Tools/ToolImpactEffect.h"
#include "Core/Interactions/Tools/ToolViewData.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterInteractionTypes(TypeRegistry& types) {
    // Each way of searching for a target has its own data type, so a new way needs an entry beside
    // these three.
    types.Add<InteractTriggersConfig, RangeSearchTargetLogicData, RaycastSearchTargetLogicData,
              ScreenSpaceSearchTargetLogicData>();
    types.Add<InteractTriggerHolderComponent, InteractTriggerCollider, InteractOutlinesComponent>();
    types.Add<ResourceGiverComponent, ResourceReceiverComponent>();

    types.Add<Crosshair, MainInteractButton, InteractActionButton, InteractActionButtonsHud>();
    types.Add<UI_InteractButton, InteractButtonsHolder, InteractTargetInformationPanel>();
    types.Add<CarrierInformationPanel, DropCarryableObjectButton>();

    // View data is registered separately for each kind of tool.
    types.Add<CharacterComponent, MiningToolViewData, SeedingToolViewData, DemolitionToolViewData>();
    types.Add<ToolAnimationEventReceiver, EndToolAnimationBehaviour, ToolImpactEffect>();
}

} // namespace Furrow

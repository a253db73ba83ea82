/*
 * Sets the order of one interaction pass: clear old progress, search for targets, let each kind of
 * interaction look at them, then run the tools and the hud. Systems run in the order in which they
 * are added, so moving a line changes the behaviour.
 */
#include "Infrastructure/Installers/Features/InteractionFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Demolitions/DemolitionTargetSystem.h"
#include "Core/Harvests/BuildingShops/BuildingShopTargetSystem.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedTargetSystem.h"
#include "Core/Harvests/MiningObjects/MiningObjectTargetSystem.h"
#include "Core/Harvests/ProductStands/AddProductToStandTargetSystem.h"
#include "Core/Harvests/ProductStands/CollectProductStandProfitTargetSystem.h"
#include "Core/Harvests/SeedShops/SeedShopTargetSystem.h"
#include "Core/Interactions/Hud/CrosshairSystem.h"
#include "Core/Interactions/Hud/InteractTargetInformationPanel.h"
#include "Core/Interactions/Hud/KeyedInteractButtons.h"
#include "Core/Interactions/Outlines/InteractOutlineSystem.h"
#include "Core/Interactions/Searching/CameraRaycastSystem.h"
#include "Core/Interactions/Searching/SearchTargetSystems.h"
#include "Core/Interactions/Tools/ToolFeature.h"
#include "Core/Interactions/Triggers/InteractTriggerHolderInitSystem.h"
#include "Core/Inventories/Bag/InventoryBagTargetSystem.h"
#include "Core/ObjectPlacements/PlaceableObjectTargetSystem.h"

namespace Furrow {

InteractionFeature::InteractionFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    // Cleared at the start, so progress written in one pass stays readable outside this feature
    // until the next.
    systems.DelHere<InteractTriggerProgress>();
    systems.Add<InteractTriggerHolderInitSystem>();
    // The raycast precedes the searches, and these precede the target systems, so each stage can
    // use this pass's results.
    systems.Add<CameraRaycastSystem>();
    systems.Add<RangeSearchTargetLogicSystem>();
    systems.Add<RaycastInteractSearchTargetLogicSystem>();
    systems.Add<ScreenSpaceInteractSearchTargetLogicSystem>();

    // Where two kinds have a target, the earlier one gets the main button.
    systems.Add<PlantingGardenBedTargetSystem>();
    // For example, if a mining object and a placeable object are both targets, mining gets the
    // button.
    systems.Add<MiningObjectTargetSystem>();
    systems.Add<DemolitionTargetSystem>();
    systems.Add<AddProductToStandTargetSystem>();
    systems.Add<CollectProductStandProfitTargetSystem>();
    systems.Add<InventoryBagTargetSystem>();
    systems.Add<SeedShopTargetSystem>();
    systems.Add<BuildingShopTargetSystem>();
    systems.Add<PlaceableObjectTargetSystem>();

    systems.Add<ToolFeature>();
    // By now the target systems have settled who has the button.
    systems.Add<InteractButtonSystem>();
    systems.Add<InteractTargetInformationPanelSystem>();
    systems.Add<CrosshairSystem>();
    systems.Add<InteractOutlineSystem>();
    // Cleared at the end, unlike the progress, so this pass's tags do not reach the next.
    systems.DelHere<InteractionCanTargetTag>();
}

} // namespace Furrow

#include "Infrastructure/Installers/ContentTypes.h"

#include "Common/Conditions/Conditions.h"
#include "Core/AI/AIFeature.h"
#include "Core/Characters/CharacterTypes.h"
#include "Core/Harvests/BuildingShops/BuildingShopTypes.h"
#include "Core/Harvests/HarvestTypes.h"
#include "Core/Harvests/MarketTypes.h"
#include "Core/Interactions/InteractionTypes.h"
#include "Core/Inventories/EconomyTypes.h"
#include "Core/ObjectPlacements/PlacementTypes.h"
#include "Engine/Application/EngineTypes.h"
#include "Infrastructure/Installers/FoundationTypes.h"
#include "Infrastructure/Installers/MetaTypes.h"
#include "Infrastructure/Installers/PresentationTypes.h"

namespace Furrow {

TypeRegistry ContentTypes() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    RegisterFoundationTypes(types);
    RegisterConditionTypes(types);

    // Windows, views and sound.
    RegisterPresentationTypes(types);

    // Items, rewards and levels.
    RegisterRewardViewTypes(types);
    RegisterEconomyTypes(types);
    RegisterMarketTypes(types);

    // The player, walkers and placement.
    RegisterCharacterTypes(types);
    RegisterAITypes(types);
    RegisterPlacementTypes(types);
    RegisterBuildingShopTypes(types);

    // Interaction, tools and damage.
    RegisterInteractionTypes(types);

    // The farm.
    RegisterHarvestTypes(types);

    // Tutorials, shops and services.
    RegisterMetaTypes(types);

    return types;
}

} // namespace Furrow

/*
 * Builds the registry of types that content may be read into, by handing one registry to the
 * engine and then to each area of the game. `LoadGameContent` passes the result to `Resources`, so
 * a type has to be registered by one of these calls before content that names it is loaded.
 */
#include "Infrastructure/Installers/ContentTypes.h"

#include "Common/Conditions/Conditions.h"
#include "Core/AI/AIFeature.h"
#include "Engine/Application/EngineTypes.h"
#include "Infrastructure/Installers/Types/BuildingShopTypes.h"
#include "Infrastructure/Installers/Types/CharacterTypes.h"
#include "Infrastructure/Installers/Types/EconomyTypes.h"
#include "Infrastructure/Installers/Types/FoundationTypes.h"
#include "Infrastructure/Installers/Types/HarvestTypes.h"
#include "Infrastructure/Installers/Types/InteractionTypes.h"
#include "Infrastructure/Installers/Types/MarketTypes.h"
#include "Infrastructure/Installers/Types/MetaTypes.h"
#include "Infrastructure/Installers/Types/PlacementTypes.h"
#include "Infrastructure/Installers/Types/PresentationTypes.h"

namespace Furrow {

TypeRegistry ContentTypes() {
    // A new registry is made on each call, so callers share no state through it.
    TypeRegistry types;
    // The engine's types go in ahead of the game's own.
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
    // A new area of the game needs its own call in this function; including its header registers
    // nothing.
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

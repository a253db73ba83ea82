/*
 * Copies the id of a plant's config into its PlantState, and does nothing without a Plant
 * component or a state.
 */
#include "Core/Harvests/Plants/PlantLoader.h"

#include "Common/Save/EntitySaveStates.h"
#include "Core/Harvests/Plants/PlantConfig.h"

namespace Furrow {

void PlantInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* plant = entity.Find<Plant>();
    if (plant && entityState) entityState->GetOrCreateState<PlantState>().ConfigId = plant->Config->Id();
}

} // namespace Furrow

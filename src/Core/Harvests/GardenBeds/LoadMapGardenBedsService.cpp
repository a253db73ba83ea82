/*
 * Gives the scene's beds their first plants by writing save states, not by creating entities here.
 */
#include "Core/Harvests/GardenBeds/LoadMapGardenBedsService.h"

#include "Common/Guid/GuidGenerator.h"
#include "Common/Save/EntityState.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

void LoadMapGardenBedsService::Load() {
    for (auto [entity, bed, guid, holder] : _beds) {
        // The state itself marks a bed as seen. It is created even for a bed without an initial
        // plant, and a bed emptied later is not planted again. Load must therefore run before
        // anything else creates that state.
        if (holder.EntityState->HasState<GardenBedState>()) continue;
        auto& state = holder.EntityState->GetOrCreateState<GardenBedState>();
        if (!bed.InitialPlantConfig) continue;

        state.ProductId = GuidGenerator::GenerateGuid();
        EntityState& plant = _plants.CreateForSave(*bed.InitialPlantConfig, bed.PlantDummy->Position(),
                                                   bed.PlantDummy->Rotation(), state.ProductId);
        plant.GetOrCreateState<GardenBedProductState>();
        // With 25 percent and a GrowthTime of 120, this gives 25 * 120 / 100 = 30.
        plant.GetOrCreateState<GrowingState>().CurrentGrowingTime =
            bed.InitialPlantGrowthPercent * bed.InitialPlantConfig->GrowthTime / 100;
    }
}

} // namespace Furrow

/*
 * Puts tags back on loaded objects from their saved state, so that the growth systems, which
 * filter by tag, pick them up where they stood.
 */
#include "Core/Harvests/GrowingObjects/GrowingLoaders.h"

#include "Core/Demolitions/Demolition.h"
#include "Core/Entities/BindState.h"

namespace Furrow {

void GrowingInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* growing = BindState<GrowingObject>(entity, entityState);
    if (!growing) return;
    if (growing->State->Finished) {
        entity.GetOrCreate<EndGrowingTag>();
    } else {
        entity.GetOrCreate<GrowingTag>();
    }
}

void GrowthCyclesInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const auto* cycles = BindState<GrowthCycles>(entity, entityState);
    if (!cycles) return;
    // With 1 cycle completed and WasCycleFinished false, the second is under way.
    if (cycles->State->CompletedGrowthCycles == 0 || !cycles->State->WasCycleFinished) {
        entity.GetOrCreate<GrowthCycleProcessingTag>();
    } else {
        entity.GetOrCreate<GrowthCycleEndedTag>();
        // EndGrowthCycleSystem does not visit ended objects, so a spent one must regain this here.
        if (cycles->IsSpent()) entity.GetOrCreate<Demolishable>();
    }
}

} // namespace Furrow

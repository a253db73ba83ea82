/*
 * Holds the arithmetic and the reset of a growth timer, and sets up timers that live outside the
 * save.
 */
#include "Core/Harvests/GrowingObjects/GrowingObject.h"

namespace Furrow {

int GrowingObject::GrownPercent() const {
    // 30 of 120 seconds gives 25; the clamp hides any overshoot past GrowthTime.
    return Math::Clamp(Math::ToInt(State->CurrentGrowingTime / GrowthTime * 100), 0, 100);
}

void GrowingObject::Respawn() {
    State->CurrentGrowingTime = 0;
    State->Finished = false;
}

void GrowingFactory::RegisterGrowing(PackedEntity entity, float growthTime) {
    auto& growing = entity.GetOrCreate<GrowingObject>();
    growing.GrowthTime = growthTime;
    growing.State = &growing.UnsavedState;
    // Respawn writes through State, so State must be set first.
    growing.Respawn();
    entity.Del<EndGrowingTag>();
    entity.GetOrCreate<GrowingTag>();
}

} // namespace Furrow

#include "Core/Damages/HealthLoader.h"

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/BindState.h"

namespace Furrow {

void HealthInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    const bool wasSaved = entityState && entityState->HasState<HealthState>();
    Health* health = BindState<Health>(entity, entityState);
    if (!health) return;
    // What has been given out is worked out from this, so a damaged save must not leave it out of range.
    const float saved = health->CurrentHp();
    if (!wasSaved || !(saved >= 0 && saved <= health->MaxHp)) health->SetCurrentHp(health->MaxHp);
    if (health->IsDied() && !entity.Has<DontDestroyFromHealthLost>()) entity.GetOrCreate<Destroy>();
}

} // namespace Furrow

/*
 * Marks an entity with `Destroy` if its saved state holds a `DemolitionState`, whose mere presence
 * is the sign.
 */
#include "Core/Demolitions/Demolition.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/Save/EntitySaveStates.h"

namespace Furrow {

void DemolitionInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    if (entityState && entityState->HasState<DemolitionState>()) entity.GetOrCreate<Destroy>();
}

} // namespace Furrow

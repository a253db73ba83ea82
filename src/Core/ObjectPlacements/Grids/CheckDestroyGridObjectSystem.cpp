/*
 * Clears a doomed object's id from its grid's state, trying both cells and edge, since removing an
 * absent id changes nothing.
 */
#include "Core/ObjectPlacements/Grids/CheckDestroyGridObjectSystem.h"

namespace Furrow {

void CheckDestroyGridObjectSystem::Run() {
    for (auto [entity, object, reference, guid] : _doomed) {
        const Grid* grid = reference.Entity.Find<Grid>();
        if (!grid) continue;
        grid->State->RemoveObject(guid.Id);
        grid->State->ReleaseEdge(guid.Id);
    }
}

} // namespace Furrow

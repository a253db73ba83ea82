/*
 * Ties the field names of the scene's starting placements to the members that hold each object's
 * grid, cells or edge.
 */
#include "Core/ObjectPlacements/Grids/SceneGridObjectPlacementConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void SceneGridObjectPlacementData::Fields(FieldVisitor& field) {
    field("GridId", GridId);
    field("Cells", Cells);
    field("EdgeHash", EdgeHash);
}

void SceneGridObjectPlacementConfig::Fields(FieldVisitor& field) {
    field("SceneGridObjectPlacementDatas", SceneGridObjectPlacementDatas);
}

} // namespace Furrow

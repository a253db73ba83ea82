/*
 * Binds the placement settings to their keys in content and checks them, while LayerIndex turns a
 * layer into the index that ObjectPlacementModeService later puts on hologram colliders.
 */
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"

#include "Core/ObjectPlacements/GridCellHighlight.h"
#include "Core/ObjectPlacements/Grids/SceneGridObjectPlacementConfig.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/Layers.h"

namespace Furrow {

void LayerIndex::Read(const ValueReader& reader) { Value = Layers::ReadIndex(reader); }

void ObjectPlacementsConfig::Fields(FieldVisitor& field) {
    field("GridCellSize", GridCellSize);
    field("MaxPlaceableObjectDistance", MaxPlaceableObjectDistance);
    field("PlacementLayer", PlacementLayer);
    field("SceneGridObjectPlacementConfig", SceneGridObjectPlacementConfig);
    field("PlaceObjectEffectData", PlaceObjectEffectData);
    field("CanPlacePlaceableObjectColor", CanPlacePlaceableObjectColor);
    field("NotCanPlacePlaceableObjectColor", NotCanPlacePlaceableObjectColor);
    field("GridCellHighlightPrefab", GridCellHighlightPrefab);
    field("PrimaryGridCellHighlightAlpha", PrimaryGridCellHighlightAlpha);
    field("NeighborGridCellHighlightAlpha", NeighborGridCellHighlightAlpha);
    field("SecondaryNeighborGridCellHighlightAlpha", SecondaryNeighborGridCellHighlightAlpha);
    // Zero and negative sizes are refused; a NaN fails the comparison as well. The check follows
    // the field calls, so it sees the value they have filled in and not just the default of 3.
    field.Require(GridCellSize > 0, "GridCellSize must be above 0");
    field.Require(static_cast<bool>(GridCellHighlightPrefab), "GridCellHighlightPrefab must be set");
}

} // namespace Furrow

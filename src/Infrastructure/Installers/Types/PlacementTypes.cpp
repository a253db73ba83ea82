/*
 * Registers the types for placing objects, first the grid and its scene config, then everything
 * that shows or controls a placement. PlacementHologramComponent and
 * PlacementHologramViewComponent are separate types, and each needs its own entry.
 */
#include "Infrastructure/Installers/Types/PlacementTypes.h"

#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementView.h"
#include "Core/ObjectPlacements/GridCellHighlight.h"
#include "Core/ObjectPlacements/Grids/GridZone.h"
#include "Core/ObjectPlacements/Grids/SceneGridObjectPlacementConfig.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHud.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Core/ObjectPlacements/PlaceObjectModeZone.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterPlacementTypes(TypeRegistry& types) {
    types.Add<GridZone, SceneGridObjectPlacementConfig>();
    types.Add<ObjectPlacementsConfig, PlaceableObjectComponent, PlacementHologramComponent,
              PlacementHologramViewComponent, PlaceObjectModeZoneComponent, GridCellHighlight,
              AdaptedPlacementViewComponent, PlaceObjectHud>();
}

} // namespace Furrow

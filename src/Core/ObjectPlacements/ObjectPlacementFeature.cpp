/*
 * Fills the feature with the systems of placement mode, listed from control and grid detection
 * through snapping and movement to the views. Keep that order when adding one:
 * ObjectPlacementGridViewSystem, for example, draws from the corner and rotated size that
 * ObjectPlacementMode holds at that moment.
 */
#include "Core/ObjectPlacements/ObjectPlacementFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementViewSystem.h"
#include "Core/ObjectPlacements/ObjectPlacementGridViewSystem.h"
#include "Core/ObjectPlacements/PlacementAimSystems.h"
#include "Core/ObjectPlacements/PlacementViewSystems.h"

namespace Furrow {

ObjectPlacementFeature::ObjectPlacementFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    systems.Add<ObjectPlacementControlSystem>();
    systems.Add<GridDetectionSystem>();
    systems.Add<GridSnappingSystem>();
    systems.Add<ObjectPlacementUpdatePositionSystem>();
    systems.Add<PlacementHologramMovementSystem>();
    systems.Add<PlacementHologramViewSystem>();
    systems.Add<UpdatePlaceableObjectModeZoneViewSystem>();
    systems.Add<ObjectPlacementGridViewSystem>();
    systems.Add<AdaptedPlacementViewSystem>();
}

} // namespace Furrow

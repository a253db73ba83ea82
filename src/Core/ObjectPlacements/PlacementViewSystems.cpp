/*
 * Copies the state of the running placement onto the scene: the pose of the hologram, its look for
 * a good or bad spot, and the zone views. The systems meet only in the ObjectPlacementMode
 * component, which they read and do not change. Without one the two hologram systems do nothing,
 * while the zone system hides its views.
 */
#include "Core/ObjectPlacements/PlacementViewSystems.h"

#include "Common/Utils/Helper.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void PlacementHologramMovementSystem::Run() {
    for (auto [game, mode] : _modes) {
        // Only the rotation depends on the grid; the position is the snapped one in both cases.
        const Quat rotation = mode.ObjectOnGrid ? mode.SnappedObjectRotation : mode.ObjectRotation;
        for (auto [entity, hologram, body] : _holograms) body.Transform->SetPose(mode.SnappedObjectPosition, rotation);
    }
}

void PlacementHologramViewSystem::Run() {
    for (auto [game, mode] : _modes) {
        for (auto [entity, view] : _views) {
            Helper::SafeSetActive(view.CanPlaceView, mode.CanPlace);
            Helper::SafeSetActive(view.NotCanPlaceView, !mode.CanPlace);
        }
        const ObjectPlacementsConfig& config = *_assets.Settings().ObjectPlacementsConfig;
        const Color tint = mode.CanPlace ? config.CanPlacePlaceableObjectColor : config.NotCanPlacePlaceableObjectColor;
        for (const Ecs::Entity entity : _tinted) _tinted.World().GetOrAdd<SetColorMaterialRequest>(entity).Color = tint;
    }
}

void UpdatePlaceableObjectModeZoneViewSystem::Run() {
    for (auto [entity, zone] : _zones) Helper::SafeSetActive(zone.Data.View, !_modes.IsEmpty());
}

} // namespace Furrow

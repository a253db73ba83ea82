/*
 * Copies hologram settings from content onto the entity: the room it takes on a grid, and the
 * views that show whether it fits.
 */
#include "Core/ObjectPlacements/PlacementHologram.h"

#include "Common/Views/SetColorMaterial.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void PlacementHologramComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) { world.Add(entity, _hologram); }

void PlacementHologramComponent::Fields(FieldVisitor& field) {
    field("GridZoneTags", _hologram.GridZoneTags);
    field("PlaceType", _hologram.PlaceType);
    field("GridSize", _hologram.Size);
    field("GridColor", _gridColor);
    // Both sides are checked, so a size of 0 by 2 is refused, for edge objects too.
    field.Require(_hologram.Size.x > 0 && _hologram.Size.y > 0, "GridSize must be at least 1 by 1");
}

void PlacementHologramViewComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<PlacementHologramView>(entity, {_canPlaceView, _notCanPlaceView});
    // GetOrAdd keeps a SetColorMaterial that is already there.
    if (_useSetColor) world.GetOrAdd<SetColorMaterial>(entity);
}

void PlacementHologramViewComponent::Fields(FieldVisitor& field) {
    field("CanPlaceView", _canPlaceView);
    field("NotCanPlaceView", _notCanPlaceView);
    field("UseSetColor", _useSetColor);
}

} // namespace Furrow

#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Core/ObjectPlacements/Grids/GridTypes.h"

namespace Furrow {

/// What room the object takes, and on which grids.
struct PlacementHologram {
    Furrow::PlaceType PlaceType = Furrow::PlaceType::Cell;
    Vec2Int Size{1, 1};
    Furrow::GridZoneTags GridZoneTags = Furrow::GridZoneTags::None;
};

/// Of these, the one that fits the aim is shown.
struct PlacementHologramView {
    Ref<Node> CanPlaceView;
    Ref<Node> NotCanPlaceView;
};

/// For whatever serves as a hologram, which may be the placed object itself.
class PlacementHologramComponent final : public AEcsComponent {
public:
    const PlacementHologram& Hologram() const { return _hologram; }
    /// Whether the size means anything.
    bool ShowGridSizeSettings() const { return _hologram.PlaceType == PlaceType::Cell; }

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    PlacementHologram _hologram;
    /// For an authoring tool.
    Color _gridColor{0, 0, 1, 1};
};

class PlacementHologramViewComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _canPlaceView;
    Ref<Node> _notCanPlaceView;
    /// Tints the whole object green or red.
    bool _useSetColor = false;
};

} // namespace Furrow

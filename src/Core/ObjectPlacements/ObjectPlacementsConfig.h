#pragma once

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

class GridCellHighlight;
class SceneGridObjectPlacementConfig;

/// A layer as a field, written by its name.
struct LayerIndex {
    int Value = 0;

    void Read(const class ValueReader& reader);
};

class ObjectPlacementsConfig final : public Asset {
public:
    float GridCellSize = 3;
    float MaxPlaceableObjectDistance = 20;
    /// Where a hologram's colliders go, so that nothing bumps into them.
    LayerIndex PlacementLayer;
    const Furrow::SceneGridObjectPlacementConfig* SceneGridObjectPlacementConfig = nullptr;
    SpawnEffectData PlaceObjectEffectData;
    Color CanPlacePlaceableObjectColor{0, 1, 0, 1};
    Color NotCanPlacePlaceableObjectColor{1, 0, 0, 1};
    Prefab<GridCellHighlight> GridCellHighlightPrefab;
    float PrimaryGridCellHighlightAlpha = 1;
    float NeighborGridCellHighlightAlpha = 0.75f;
    float SecondaryNeighborGridCellHighlightAlpha = 0.5f;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow

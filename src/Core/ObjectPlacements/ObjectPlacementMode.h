#pragma once

#include <optional>
#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/Price.h"
#include "Core/ObjectPlacements/Grids/GridUtils.h"
#include "Core/ObjectPlacements/PlacementUtils.h"

namespace Furrow {

class IPlaceableObjectConfig;
struct BuildingShopItemInfo;

enum class FacingDirection { AwayFromCell, TowardCell };

/// The placement that is running. Placement mode is on for as long as the game entity has one.
struct ObjectPlacementMode {
    Vec2Int ObjectSize{1, 1};
    Furrow::PlaceType PlaceType = Furrow::PlaceType::Cell;
    GridZoneTags ZoneTags = GridZoneTags::None;

    /// Where the player aims on the ground.
    Vec3 HitPoint;
    bool ObjectOnGrid = false;
    /// The nearest grid that takes the object, whether or not the aim is on it.
    std::string GridId;
    PackedEntity GridEntity;

    Vec3 SnappedObjectPosition;
    /// What the hologram shows off the grid.
    Quat ObjectRotation;
    Quat SnappedObjectRotation;
    Vec2Int ObjectRotatedSize;
    Vec2Int LeftBottomCell;
    Furrow::FacingDirection FacingDirection = Furrow::FacingDirection::AwayFromCell;
    Vec2Int EdgeCell;
    Furrow::EdgeType EdgeType = Furrow::EdgeType::Horizontal;
    bool CanPlace = false;

    /// The first is set for a new object, and the second for one that is being moved.
    const IPlaceableObjectConfig* PlaceableObjectConfig = nullptr;
    PackedEntity PlaceableObjectEntity;
    Furrow::BuildingShopItemInfo* BuildingShopItemInfo = nullptr;
    std::optional<Furrow::Price> Price;
    std::string GuidId;

    std::optional<Vec3> StartPosition;
    std::optional<Quat> StartRotation;
    /// The grid that the moved object stood on.
    PackedEntity StartGridEntity;
    PlacementUtils::OriginalLayers RenderOriginalLayers;
    PackedEntity HologramEntity;

    bool NewPlacement() const { return PlaceableObjectConfig != nullptr; }
    std::vector<Vec2Int> Cells() const { return GridUtils::LeftBottomCellToCells(LeftBottomCell, ObjectRotatedSize); }
    int EdgeHash() const { return GridUtils::EncodeEdge(EdgeCell, EdgeType); }
};

enum class RotateDirectionType { None, Left, Right };

struct RotatePlaceableObjectRequest {
    RotateDirectionType Type = RotateDirectionType::None;
};

} // namespace Furrow

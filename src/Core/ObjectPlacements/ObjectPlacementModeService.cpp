#include "Core/ObjectPlacements/ObjectPlacementModeService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/GameEntityProvider.h"
#include "Common/Guid/GuidGenerator.h"
#include "Common/Save/GameState.h"
#include "Common/Utils/Helper.h"
#include "Common/Views/SetColorMaterial.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/ObjectPlacementsConfig.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {
namespace {

std::string BuildingTitleOf(PackedEntity object) {
    const auto* offer = object.Find<BuildingShopOfferObject>();
    return offer && offer->Config ? offer->Config->Title() : std::string();
}

/// The free place next to the one just taken that lies nearest the aim, and where it is. Along a fence's line
/// first, then beside it.
std::optional<Vec3> FindFreeNeighbour(const ObjectPlacementMode& mode, const Grid& grid) {
    const Vec3 aim = mode.HitPoint - mode.AimNudge;
    std::optional<Vec3> nearest;
    const auto consider = [&](bool isFree, Vec3 place) {
        const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
        if (isFree && (!nearest || glm::distance(flat(place), flat(aim)) < glm::distance(flat(*nearest), flat(aim))))
            nearest = place;
    };
    if (mode.PlaceType == PlaceType::Edge) {
        const Vec2Int along = mode.EdgeType == EdgeType::Horizontal ? Vec2Int(1, 0) : Vec2Int(0, 1);
        const Vec2Int across(along.y, along.x);
        for (const Vec2Int& step : {along, -along, across, -across}) {
            const Vec2Int cell = mode.EdgeCell + step;
            consider(grid.IsEdgeAvailable(cell, mode.EdgeType),
                     GridUtils::GetEdgePosition(cell, mode.EdgeType, *grid.Zone, grid.CellSize));
            if (nearest && step == -along) break;
        }
    } else {
        const Vec2Int size = mode.ObjectRotatedSize;
        for (const Vec2Int& step : {Vec2Int(size.x, 0), Vec2Int(-size.x, 0), Vec2Int(0, size.y), Vec2Int(0, -size.y)}) {
            const Vec2Int corner = mode.LeftBottomCell + step;
            consider(grid.CanPlaceAt(corner, size), grid.GetObjectWorldPosition(corner, size));
        }
    }
    return nearest;
}

/// Makes the moved object's own place count as free.
void ExcludeOldPlace(const ObjectPlacementMode& mode) {
    Grid* grid = mode.StartGridEntity.Find<Grid>();
    const EntityState* states = SavedStateOf(mode.PlaceableObjectEntity);
    const auto* footprint = states ? states->TryGetState<GridObjectState>() : nullptr;
    if (!grid || !footprint) return;
    if (footprint->Cells) {
        grid->OccupancyFilter.emplace(mode.GuidId, *footprint->Cells);
    } else if (footprint->EdgeHash) {
        grid->OccupancyFilter.emplace(mode.GuidId, *footprint->EdgeHash);
    }
}

void OccupyNewPlace(const ObjectPlacementMode& mode) {
    if (Grid* old = mode.StartGridEntity.Find<Grid>()) {
        old->State->RemoveObject(mode.GuidId);
        old->State->ReleaseEdge(mode.GuidId);
    }
    GridState& grid = *mode.GridEntity.Get<Grid>().State;
    if (mode.PlaceType == PlaceType::Edge) {
        grid.OccupyEdge(mode.GuidId, mode.EdgeHash());
    } else {
        grid.AddGridObject(mode.GuidId, mode.Cells());
    }
}

/// Tells whether that is the place which the object had.
bool RecordNewPlace(const ObjectPlacementMode& mode, EntityState& states) {
    auto& pose = states.GetOrCreateState<SavePositionAndRotationState>();
    pose.Position = mode.SnappedObjectPosition;
    pose.Rotation = mode.SnappedObjectRotation;

    auto& footprint = states.GetOrCreateState<GridObjectState>();
    mode.PlaceableObjectEntity.GetOrCreate<GridObject>().State = &footprint;
    const bool sameGrid = std::exchange(footprint.GridId, mode.GridId) == mode.GridId;
    if (mode.PlaceType == PlaceType::Edge) {
        return std::exchange(footprint.EdgeHash, mode.EdgeHash()) == mode.EdgeHash() && sameGrid;
    }
    const auto oldCells = std::exchange(footprint.Cells, mode.Cells());
    return GridUtils::CheckSame(oldCells, footprint.Cells) && sameGrid;
}

} // namespace

ObjectPlacementModeService::ObjectPlacementModeService(AssetProvider& assets, GameEntityProvider& game,
                                                       ObjectPlacementFactory& factory,
                                                       CharacterGameInventoryService& inventory,
                                                       ProxyLevelService& levels, ProxyAnalyticsService& analytics)
    : _assets(assets), _game(game), _factory(factory), _inventory(inventory), _levels(levels), _analytics(analytics) {}

bool ObjectPlacementModeService::HasMode() const { return _game.Entity().Has<ObjectPlacementMode>(); }

void ObjectPlacementModeService::StartPlaceObjectMode(const IPlaceableObjectConfig& config,
                                                      BuildingShopItemInfo& itemInfo) {
    const BuildingShopItemOfferData* offer = itemInfo.TryGetCurrentOffer();
    if (!offer) throw std::logic_error(config.Title() + " is sold out");
    StartNew(config, &itemInfo, offer->Price);
}

void ObjectPlacementModeService::StartPlaceObjectMode(const IPlaceableObjectConfig& config,
                                                      std::optional<Price> price) {
    StartNew(config, nullptr, std::move(price));
}

void ObjectPlacementModeService::StartPlaceObjectMode(PackedEntity placedObject, std::optional<Price> price) {
    const Node* node = EcsFactory::NodeOf(placedObject);
    if (!CanStart() || !node) return;
    ObjectPlacementMode mode;
    mode.PlaceableObjectEntity = placedObject;
    mode.Price = std::move(price);
    mode.GuidId = placedObject.Get<GuidHolder>().Id;
    mode.StartPosition = node->Position();
    mode.StartRotation = mode.ObjectRotation = mode.SnappedObjectRotation = node->Rotation();
    if (const auto* grid = placedObject.Find<GridReference>()) mode.StartGridEntity = grid->Entity;

    const auto prefab = placedObject.Get<PlaceableObject>().HologramPrefab;
    mode.HologramEntity = prefab ? _factory.CreateHologram(prefab, node->Position(), node->Rotation()) : placedObject;
    SetUp(std::move(mode));
}

void ObjectPlacementModeService::FinishPlaceObjectMode() {
    auto* mode = _game.Entity().Find<ObjectPlacementMode>();
    if (!mode || !mode->CanPlace || !CanPay(mode->Price)) return;
    // An object that was destroyed on its way would hold its new place for ever.
    if (!mode->NewPlacement() && !mode->PlaceableObjectEntity.IsValid()) return CancelPlaceObjectMode();

    if (mode->Price) {
        _inventory.WithdrawTemporaryInventoryRequest(mode->Price->ItemDatas());
        _inventory.WithdrawSaveInventoryRequest(mode->Price->ItemDatas());
    }
    OccupyNewPlace(*mode);
    mode->CanPlace = false;
    if (mode->NewPlacement()) {
        WriteNewObject(*mode);
    } else {
        WriteMovedObject(*mode);
    }
    OnPlaced.Raise();
    if (HasMode() && !TryRestart(*mode)) EndMode(*mode);
}

void ObjectPlacementModeService::CancelPlaceObjectMode() {
    auto* mode = _game.Entity().Find<ObjectPlacementMode>();
    if (!mode) return;
    if (!mode->NewPlacement()) _analytics.BuildingMoved("Cancel", BuildingTitleOf(mode->PlaceableObjectEntity));
    Node* moved = EcsFactory::NodeOf(mode->PlaceableObjectEntity);
    if (moved && mode->StartPosition && mode->StartRotation) moved->SetPose(*mode->StartPosition, *mode->StartRotation);
    EndMode(*mode);
}

bool ObjectPlacementModeService::CanStart() const { return _game.Entity().IsValid() && !HasMode(); }

void ObjectPlacementModeService::StartNew(const IPlaceableObjectConfig& config, BuildingShopItemInfo* itemInfo,
                                          std::optional<Price> price) {
    if (!CanStart()) return;
    ObjectPlacementMode mode;
    mode.PlaceableObjectConfig = &config;
    mode.BuildingShopItemInfo = itemInfo;
    mode.Price = std::move(price);
    const auto prefab = config.OverrideHologramPrefab();
    mode.HologramEntity =
        prefab ? _factory.CreateHologram(prefab, Vec3(0), Quat()) : _factory.CreateAsHologram(config, Vec3(0), Quat());
    mode.GuidId = GuidGenerator::GenerateGuid();
    SetUp(std::move(mode));
}

void ObjectPlacementModeService::SetUp(ObjectPlacementMode mode) {
    const auto& hologram = mode.HologramEntity.Get<PlacementHologram>();
    mode.PlaceType = hologram.PlaceType;
    mode.ObjectSize = hologram.Size;
    mode.ZoneTags = hologram.GridZoneTags;
    mode.HologramEntity.GetOrCreate<PlacementHologramMovement>();
    if (mode.HologramEntity != mode.PlaceableObjectEntity) {
        Helper::SafeSetActive(EcsFactory::NodeOf(mode.PlaceableObjectEntity), false);
    }
    const int layer = _assets.Settings().ObjectPlacementsConfig->PlacementLayer.Value;
    PlacementUtils::SetLayerRecursively(*EcsFactory::NodeOf(mode.HologramEntity), layer, mode.RenderOriginalLayers);
    ExcludeOldPlace(mode);
    _game.Entity().GetOrCreate<ObjectPlacementMode>() = std::move(mode);
}

bool ObjectPlacementModeService::CanPay(const std::optional<Price>& price) const {
    return !price || _inventory.HasEnough(price->ItemDatas());
}

void ObjectPlacementModeService::WriteNewObject(const ObjectPlacementMode& mode) {
    const IPlaceableObjectConfig& config = *mode.PlaceableObjectConfig;
    const Vec3 position = mode.SnappedObjectPosition;
    const Quat rotation = mode.SnappedObjectRotation;
    if (mode.PlaceType == PlaceType::Edge) {
        _factory.Create(config, mode.GuidId, mode.GridEntity, mode.GridId, mode.EdgeHash(), position, rotation);
    } else {
        _factory.Create(config, mode.GuidId, mode.GridEntity, mode.GridId, mode.Cells(), position, rotation);
    }
    if (mode.BuildingShopItemInfo) mode.BuildingShopItemInfo->State->ObjectIds.push_back(mode.GuidId);
    _analytics.BuildingBought(config.Title(), mode.Price ? &*mode.Price : nullptr);
    EffectRequests::SpawnEffectRequest(
        _game.Entity().World(), _assets.Settings().ObjectPlacementsConfig->PlaceObjectEffectData, position, rotation);
}

void ObjectPlacementModeService::WriteMovedObject(const ObjectPlacementMode& mode) {
    const PackedEntity object = mode.PlaceableObjectEntity;
    EcsFactory::NodeOf(object)->SetPose(mode.SnappedObjectPosition, mode.SnappedObjectRotation);
    EntityState* states = SavedStateOf(object);
    const bool isSamePlace = states && RecordNewPlace(mode, *states);
    _analytics.BuildingMoved(isSamePlace ? "Same place" : "Moved", BuildingTitleOf(object));
    ObjectPlacementFactory::ConnectObjectWithGrid(object, mode.GridEntity);
}

bool ObjectPlacementModeService::TryRestart(ObjectPlacementMode& mode) const {
    if (!mode.NewPlacement()) return false;
    if (mode.BuildingShopItemInfo) {
        const BuildingShopItemOfferData* offer = mode.BuildingShopItemInfo->TryGetCurrentOffer();
        if (!offer || _levels.DisplayCurrentLevel() < offer->UnlockLevel) return false;
        mode.Price = offer->Price;
    }
    if (!CanPay(mode.Price)) return false;
    mode.GuidId = GuidGenerator::GenerateGuid();
    // The aim still rests on the piece just bought, where the next one would show in red as if it were refused.
    const Grid* grid = mode.GridEntity.Find<Grid>();
    const auto free = grid && mode.ObjectOnGrid ? FindFreeNeighbour(mode, *grid) : std::nullopt;
    const Vec3 aim = mode.HitPoint - mode.AimNudge;
    // The piece just bought may itself stand where an earlier nudge put it, away from the aim.
    mode.AimNudge = free ? mode.AimNudge + (*free - mode.SnappedObjectPosition) * Vec3(1, 0, 1) : Vec3(0);
    mode.NudgedAim = aim;
    return true;
}

void ObjectPlacementModeService::EndMode(ObjectPlacementMode& mode) {
    const PackedEntity moved = mode.PlaceableObjectEntity;
    PlacementUtils::RestoreLayers(mode.RenderOriginalLayers);
    if (moved.IsValid()) moved.GetOrCreate<ReturnColorMaterialRequest>();
    mode.HologramEntity.Del<PlacementHologramMovement>();
    if (mode.HologramEntity != moved) {
        Helper::SafeSetActive(EcsFactory::NodeOf(moved), true);
        _factory.DestroyHologram(mode.HologramEntity);
    }
    if (Grid* grid = mode.StartGridEntity.Find<Grid>()) grid->OccupancyFilter.reset();
    _game.Entity().Del<ObjectPlacementMode>();
}

} // namespace Furrow

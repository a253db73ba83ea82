/*
 * Runs the placing of a new object and the moving of a placed one, with the progress kept in a
 * single ObjectPlacementMode component on the game entity. Each start overload fills in a mode and
 * hands it to SetUp, which prepares the hologram and stores the component. FinishPlaceObjectMode
 * takes payment, claims the grid and writes the object, then either keeps the mode for another
 * copy or ends it. CancelPlaceObjectMode puts a moved object back and also leaves through EndMode,
 * which undoes what SetUp changed. CanPlace and the snapped pose have to be filled in between
 * start and finish.
 */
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

/// Makes the moved object's own place count as free.
void ExcludeOldPlace(const ObjectPlacementMode& mode) {
    Grid* grid = mode.StartGridEntity.Find<Grid>();
    const EntityState* states = SavedStateOf(mode.PlaceableObjectEntity);
    const auto* footprint = states ? states->TryGetState<GridObjectState>() : nullptr;
    // Nothing is filtered for a new object, which has no start grid, or for an object without a
    // saved footprint.
    if (!grid || !footprint) return;
    // Cells win if both kinds are set. The entry is keyed by the object's own id and stays on the
    // start grid until EndMode resets it.
    if (footprint->Cells) {
        grid->OccupancyFilter.emplace(mode.GuidId, *footprint->Cells);
    } else if (footprint->EdgeHash) {
        grid->OccupancyFilter.emplace(mode.GuidId, *footprint->EdgeHash);
    }
}

// Releases the old place before claiming the new one. Both releases go by the object's id, so on
// the same grid the reverse order would take away the fresh claim as well. Cells and edge are both
// released, whichever kind the object held.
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
    // The live GridObject points into the saved state instead of holding a copy, so the writes
    // below reach both.
    mode.PlaceableObjectEntity.GetOrCreate<GridObject>().State = &footprint;
    const bool sameGrid = std::exchange(footprint.GridId, mode.GridId) == mode.GridId;
    if (mode.PlaceType == PlaceType::Edge) {
        // The exchange stands left of && so that the new edge is stored even when the grid
        // differs. The same edge hash on another grid still counts as a move.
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
    // Without a hologram prefab the object itself follows the aim. HologramEntity then equals
    // PlaceableObjectEntity, and SetUp and EndMode compare the two to avoid hiding or destroying
    // the real object.
    mode.HologramEntity = prefab ? _factory.CreateHologram(prefab, node->Position(), node->Rotation()) : placedObject;
    SetUp(std::move(mode));
}

void ObjectPlacementModeService::FinishPlaceObjectMode() {
    auto* mode = _game.Entity().Find<ObjectPlacementMode>();
    if (!mode || !mode->CanPlace || !CanPay(mode->Price)) return;
    // An object that was destroyed on its way would hold its new place for ever.
    if (!mode->NewPlacement() && !mode->PlaceableObjectEntity.IsValid()) return CancelPlaceObjectMode();

    if (mode->Price) {
        // The refusals all come first, so a blocked or cancelled placement costs nothing.
        _inventory.WithdrawTemporaryInventoryRequest(mode->Price->ItemDatas());
        _inventory.WithdrawSaveInventoryRequest(mode->Price->ItemDatas());
    }
    OccupyNewPlace(*mode);
    // A second call before GridSnappingSystem has judged the place anew does nothing, which keeps
    // one spot from being bought twice.
    mode->CanPlace = false;
    if (mode->NewPlacement()) {
        WriteNewObject(*mode);
    } else {
        WriteMovedObject(*mode);
    }
    OnPlaced.Raise();
    // A listener of OnPlaced may have ended the mode, so its presence is checked before the
    // pointer is used again.
    if (HasMode() && !TryRestart(*mode)) EndMode(*mode);
}

void ObjectPlacementModeService::CancelPlaceObjectMode() {
    auto* mode = _game.Entity().Find<ObjectPlacementMode>();
    if (!mode) return;
    if (!mode->NewPlacement()) _analytics.BuildingMoved("Cancel", BuildingTitleOf(mode->PlaceableObjectEntity));
    Node* moved = EcsFactory::NodeOf(mode->PlaceableObjectEntity);
    // The start pose is set only for a move, so for a new object this does nothing. It matters
    // most when the object was its own hologram and has been following the aim.
    if (moved && mode->StartPosition && mode->StartRotation) moved->SetPose(*mode->StartPosition, *mode->StartRotation);
    EndMode(*mode);
}

bool ObjectPlacementModeService::CanStart() const { return _game.Entity().IsValid() && !HasMode(); }

void ObjectPlacementModeService::StartNew(const IPlaceableObjectConfig& config, BuildingShopItemInfo* itemInfo,
                                          std::optional<Price> price) {
    if (!CanStart()) return;
    ObjectPlacementMode mode;
    // Only the address is kept, so the config has to outlive the mode.
    mode.PlaceableObjectConfig = &config;
    mode.BuildingShopItemInfo = itemInfo;
    mode.Price = std::move(price);
    const auto prefab = config.OverrideHologramPrefab();
    mode.HologramEntity =
        prefab ? _factory.CreateHologram(prefab, Vec3(0), Quat()) : _factory.CreateAsHologram(config, Vec3(0), Quat());
    // The id is made up front, as the grid claim in OccupyNewPlace and the created object must
    // share it.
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
    // Stored last, so HasMode stays false until the hologram, layers and filter are ready.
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
    // Recorded before TryRestart asks for the next offer, so the item's state already lists this
    // object by then.
    if (mode.BuildingShopItemInfo) mode.BuildingShopItemInfo->State->ObjectIds.push_back(mode.GuidId);
    _analytics.BuildingBought(config.Title(), mode.Price ? &*mode.Price : nullptr);
    EffectRequests::SpawnEffectRequest(
        _game.Entity().World(), _assets.Settings().ObjectPlacementsConfig->PlaceObjectEffectData, position, rotation);
}

void ObjectPlacementModeService::WriteMovedObject(const ObjectPlacementMode& mode) {
    const PackedEntity object = mode.PlaceableObjectEntity;
    EcsFactory::NodeOf(object)->SetPose(mode.SnappedObjectPosition, mode.SnappedObjectRotation);
    EntityState* states = SavedStateOf(object);
    // An object without saved state is reported as moved, because there is no old place to compare
    // with.
    const bool isSamePlace = states && RecordNewPlace(mode, *states);
    _analytics.BuildingMoved(isSamePlace ? "Same place" : "Moved", BuildingTitleOf(object));
    ObjectPlacementFactory::ConnectObjectWithGrid(object, mode.GridEntity);
}

bool ObjectPlacementModeService::TryRestart(ObjectPlacementMode& mode) const {
    if (!mode.NewPlacement()) return false;
    if (mode.BuildingShopItemInfo) {
        const BuildingShopItemOfferData* offer = mode.BuildingShopItemInfo->TryGetCurrentOffer();
        // The offer is read afresh, so the next copy may have another price or need a higher
        // level: with UnlockLevel 5 a player at level 4 stops here.
        if (!offer || _levels.DisplayCurrentLevel() < offer->UnlockLevel) return false;
        mode.Price = offer->Price;
    }
    if (!CanPay(mode.Price)) return false;
    // The previous id now belongs to the object just placed.
    mode.GuidId = GuidGenerator::GenerateGuid();
    return true;
}

void ObjectPlacementModeService::EndMode(ObjectPlacementMode& mode) {
    const PackedEntity moved = mode.PlaceableObjectEntity;
    // Layers go back while the hologram's nodes still exist. For an object that was its own
    // hologram this gives its colliders their old layers again.
    PlacementUtils::RestoreLayers(mode.RenderOriginalLayers);
    if (moved.IsValid()) moved.GetOrCreate<ReturnColorMaterialRequest>();
    mode.HologramEntity.Del<PlacementHologramMovement>();
    if (mode.HologramEntity != moved) {
        Helper::SafeSetActive(EcsFactory::NodeOf(moved), true);
        _factory.DestroyHologram(mode.HologramEntity);
    }
    if (Grid* grid = mode.StartGridEntity.Find<Grid>()) grid->OccupancyFilter.reset();
    // The mode reference is dead after this, so it has to stay the last step.
    _game.Entity().Del<ObjectPlacementMode>();
}

} // namespace Furrow

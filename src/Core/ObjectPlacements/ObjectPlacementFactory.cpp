/*
 * Builds placed objects and holograms through CoreFactory. Both public Create overloads pack their
 * place into a GridObjectState and hand it to the private one, which makes the entity, records the
 * footprint and links the object to its grid. Holograms skip the footprint and the link.
 */
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/Guid/GuidGenerator.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PackedEntity ObjectPlacementFactory::Create(const IPlaceableObjectConfig& config, const std::string& guidId,
                                            PackedEntity gridEntity, const std::string& gridId,
                                            std::vector<Vec2Int> cells, Vec3 position, Quat rotation) {
    GridObjectState footprint;
    footprint.GridId = gridId;
    footprint.Cells = std::move(cells);
    return Create(config, guidId, gridEntity, footprint, position, rotation);
}

// Cells are left unset here, which is what tells an object on an edge from one on cells.
PackedEntity ObjectPlacementFactory::Create(const IPlaceableObjectConfig& config, const std::string& guidId,
                                            PackedEntity gridEntity, const std::string& gridId, int edgeHash,
                                            Vec3 position, Quat rotation) {
    GridObjectState footprint;
    footprint.GridId = gridId;
    footprint.EdgeHash = edgeHash;
    return Create(config, guidId, gridEntity, footprint, position, rotation);
}

// The fresh GUID keeps the hologram from sharing an identity with a placed object. No footprint is
// recorded, so it claims no place on a grid.
PackedEntity ObjectPlacementFactory::CreateAsHologram(const IPlaceableObjectConfig& config, Vec3 position,
                                                      Quat rotation) {
    return _factory.CreateAndInit(PrefabOf(config), position, rotation, GuidGenerator::GenerateGuid(), {}, true);
}

// The prefab must be set, since its node is read at once. A config without an override goes
// through CreateAsHologram.
PackedEntity ObjectPlacementFactory::CreateHologram(Prefab<PlacementHologramComponent> prefab, Vec3 position,
                                                    Quat rotation) {
    return _factory.CreateAndInit(prefab->SceneNode(), position, rotation);
}

// Only marks the entity with Destroy. An entity that is already gone is passed over, so the call
// may be repeated.
void ObjectPlacementFactory::DestroyHologram(PackedEntity hologram) {
    if (hologram.IsValid()) hologram.GetOrCreate<Destroy>();
}

void ObjectPlacementFactory::ConnectObjectWithGrid(PackedEntity objectEntity, PackedEntity gridEntity) {
    // An object that is already linked has its reference overwritten, so moving to another grid
    // needs no unlinking first.
    objectEntity.GetOrCreate<GridReference>().Entity = gridEntity;
}

PackedEntity ObjectPlacementFactory::Create(const IPlaceableObjectConfig& config, const std::string& guidId,
                                            PackedEntity gridEntity, const GridObjectState& footprint, Vec3 position,
                                            Quat rotation) {
    // Handed to CreateAndInit so that the footprint is written as part of creation. It captures by
    // reference, so it may be used only while this call lasts.
    const auto recordFootprint = [&](EntityState& state, PackedEntity) {
        state.GetOrCreateState<GridObjectState>() = footprint;
    };
    const PackedEntity object = _factory.CreateAndInit(PrefabOf(config), position, rotation, guidId, recordFootprint);
    // The link needs the finished entity, so GridReference is not yet there while CreateAndInit
    // runs.
    ConnectObjectWithGrid(object, gridEntity);
    return object;
}

// Throws when the config's type has no template, before any entity has been made.
const PrefabData& ObjectPlacementFactory::PrefabOf(const IPlaceableObjectConfig& config) const {
    const PrefabData* prefab = _assets.Settings().PrefabsConfig->GetPrefabData(config.PrefabType());
    if (!prefab) throw std::logic_error("There is no template with the id " + config.PrefabType().Value());
    return *prefab;
}

} // namespace Furrow

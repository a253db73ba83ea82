#pragma once

#include <string>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class AssetProvider;
class CoreFactory;
class IPlaceableObjectConfig;
class PlacementHologramComponent;
struct GridObjectState;
struct PrefabData;

/// Makes placed objects and their holograms.
class ObjectPlacementFactory {
public:
    ObjectPlacementFactory(AssetProvider& assets, CoreFactory& factory) : _assets(assets), _factory(factory) {}

    // The object records its own footprint. Entering it in the grid's state is the caller's business.
    PackedEntity Create(const IPlaceableObjectConfig& config, const std::string& guidId, PackedEntity gridEntity,
                        const std::string& gridId, std::vector<Vec2Int> cells, Vec3 position, Quat rotation);
    PackedEntity Create(const IPlaceableObjectConfig& config, const std::string& guidId, PackedEntity gridEntity,
                        const std::string& gridId, int edgeHash, Vec3 position, Quat rotation);

    /// The object itself, with states that are never saved.
    PackedEntity CreateAsHologram(const IPlaceableObjectConfig& config, Vec3 position, Quat rotation);
    PackedEntity CreateHologram(Prefab<PlacementHologramComponent> prefab, Vec3 position, Quat rotation);
    void DestroyHologram(PackedEntity hologram);

    /// Static, since the grid initializer calls it and this factory stands on the initializers.
    static void ConnectObjectWithGrid(PackedEntity objectEntity, PackedEntity gridEntity);

private:
    PackedEntity Create(const IPlaceableObjectConfig& config, const std::string& guidId, PackedEntity gridEntity,
                        const GridObjectState& footprint, Vec3 position, Quat rotation);
    const PrefabData& PrefabOf(const IPlaceableObjectConfig& config) const;

    AssetProvider& _assets;
    CoreFactory& _factory;
};

} // namespace Furrow

#pragma once

#include "Core/Entities/CoreFactory.h"

namespace Furrow {

class AssetProvider;
class PlantConfig;

/// Makes saved plants. Both ways throw for a config whose template is not registered.
class PlantFactory {
public:
    PlantFactory(AssetProvider& assets, CoreFactory& factory) : _assets(assets), _factory(factory) {}

    PackedEntity Create(const PlantConfig& config, Vec3 position, Quat rotation, const std::string& guid,
                        const CoreFactory::InitState& initState = {});
    /// Writes only the states, from which the load will make the plant.
    EntityState& CreateForSave(const PlantConfig& config, Vec3 position, Quat rotation, const std::string& guid);

    /// Stands the plant on the bed, and links the two. The bed's saved `ProductId` is the caller's to set.
    static void ConnectPlantWithGardenBed(PackedEntity plant, PackedEntity bed);

private:
    const PrefabData& PrefabOf(const PlantConfig& config) const;

    AssetProvider& _assets;
    CoreFactory& _factory;
};

} // namespace Furrow

#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

class AssetProvider;

/// Enters the scene's own objects into their grids, the first time that each is seen.
class LoadMapGridObjectsService {
public:
    LoadMapGridObjectsService(Ecs::World& world, AssetProvider& assets)
        : _grids(world), _objects(world), _assets(assets) {}
    void Load();

private:
    GridState* FindGridState(const std::string& gridId) const;

    Ecs::Filter<Inc<Grid, GuidHolder, EntityStateHolder>> _grids;
    Ecs::Filter<Inc<PlaceableObject, GuidHolder, EntityStateHolder>> _objects;
    AssetProvider& _assets;
};

} // namespace Furrow

#pragma once

#include "Core/Harvests/Weeds/WeedSpreadingUtilsService.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class MapInfoProvider;

/// Lets weeds spread at every check of the map's weed clock. A farm that has been weeded clean gets a rest.
class WeedSpreadingSystem final : public Ecs::IInitSystem, public Ecs::IRunSystem {
public:
    WeedSpreadingSystem(Ecs::World& world, AssetProvider& assets, MapInfoProvider& map,
                        WeedSpreadingUtilsService& spreading);
    void Init() override;
    void Run() override;

private:
    bool HasAnyWeeds() const;
    void Debug();

    PlacedWeedsHolders _holders;
    const WeedSpreadingSettings& _settings;
    MapInfoProvider& _map;
    WeedSpreadingUtilsService& _spreading;
    float _rollCooldown = 0;
    bool _canResetRollCooldown = false;
};

} // namespace Furrow

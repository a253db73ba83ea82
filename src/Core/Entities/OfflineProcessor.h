#pragma once

#include "Engine/Ecs/World.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class WeedSpreadingUtilsService;

/// Catches the farm up with the time that the game was closed, in one step however long that was.
class OfflineProcessor {
public:
    OfflineProcessor(Ecs::World& world, AssetProvider& assets, GameStateProvider& gameState,
                     WeedSpreadingUtilsService& weeds)
        : _world(world), _assets(assets), _gameState(gameState), _weeds(weeds) {}

    /// Once a load, after every object has been restored.
    void Process();

private:
    void ProcessGrowingObject(float seconds);
    void ProcessProductSelling(float seconds);
    void ProcessWeedSpreading(float seconds);

    Ecs::World& _world;
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    WeedSpreadingUtilsService& _weeds;
};

} // namespace Furrow

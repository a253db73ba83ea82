#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Ecs/World.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class SaveService;
class WeedSpreadingUtilsService;

/// Catches the farm up with the time that the game was closed or in the background, in one step however long that
/// was.
class OfflineProcessor {
public:
    OfflineProcessor(Ecs::World& world, AssetProvider& assets, GameStateProvider& gameState, SaveService& saves,
                     WeedSpreadingUtilsService& weeds);

    /// Once a load, after every object has been restored.
    void Process();
    void ProcessTimeAway(float seconds);

private:
    void ProcessGrowingObject(float seconds);
    void ProcessProductSelling(float seconds);
    void ProcessWeedSpreading(float seconds);

    Ecs::World& _world;
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    SaveService& _saves;
    WeedSpreadingUtilsService& _weeds;
    Subscription _backFromBackground;
};

} // namespace Furrow

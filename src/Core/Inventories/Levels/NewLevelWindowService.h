#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class ProxyLevelService;
class UIMainService;

/// Opens one window for each level gained, also for those gained before the game was last closed.
class NewLevelWindowService final : public Di::ITickable {
public:
    NewLevelWindowService(AssetProvider& assets, GameStateProvider& gameState, ProxyLevelService& levels,
                          UIMainService& windows)
        : _assets(assets), _gameState(gameState), _levels(levels), _windows(windows) {}

    void Tick() override { TryOpenWindow(); }

private:
    void TryOpenWindow();

    AssetProvider& _assets;
    GameStateProvider& _gameState;
    ProxyLevelService& _levels;
    UIMainService& _windows;
};

} // namespace Furrow

#pragma once

#include "Common/Save/GameState.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class MapConfig;

/// The config and the saved state of the scene's map.
class MapInfoProvider {
public:
    MapInfoProvider(AssetProvider& assets, GameStateProvider& gameState) : _assets(assets), _gameState(gameState) {}

    /// Null for a scene that `MapsConfig` does not list.
    const Furrow::MapConfig* MapConfig() const;
    /// The very record that is saved. Throws for a scene with no config.
    Furrow::MapState& MapState() const;

private:
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    mutable const Furrow::MapConfig* _mapConfig = nullptr;
    mutable Furrow::MapState* _mapState = nullptr;
};

} // namespace Furrow

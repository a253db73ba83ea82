#pragma once

#include <string_view>

#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;

/// Keeps the mixer's volumes on or off, as the saved game has them.
class AudioService final : public Di::IInitializable, public Di::ITickable {
public:
    static constexpr std::string_view MASTER_KEY = "MasterVolume";
    static constexpr std::string_view MUSIC_KEY = "MusicVolume";
    static constexpr std::string_view SOUNDS_KEY = "SoundsVolume";
    /// In decibels.
    static constexpr float LOWER_LIMIT_MIXER_VOLUME = -80;

    AudioService(AssetProvider& assets, GameStateProvider& gameState) : _assets(assets), _gameState(gameState) {}

    void Initialize() override { Tick(); }
    void Tick() override;

private:
    AssetProvider& _assets;
    GameStateProvider& _gameState;
};

} // namespace Furrow

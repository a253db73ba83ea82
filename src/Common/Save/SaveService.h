#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Save/SaveWriter.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

class GameStateProvider;

namespace Services {
class IKeyValueStore;
}

/// Writes the game to the store. A write that fails logs an error, gives false and leaves what was stored whole.
class SaveService {
public:
    static constexpr std::string_view GameStateSaveKey = "game_state_save";

    SaveService(GameStateProvider& gameState, Services::IKeyValueStore& store) : _gameState(gameState), _store(store) {}

    bool SaveGameState();
    bool SaveAll() { return SaveGameState(); }
    bool ForceSaveAll() { return SaveGameState(); }

    template <class T>
    bool SaveToValueStore(const T& record, std::string_view key) {
        return Store(SaveWriter::ToText(record), key, SaveWriter::FullName<T>());
    }

    /// Nothing grows while the app is paused in the background, so saves hold their stamp back by that time, and the
    /// next load grants it as time away.
    void SetInBackground(bool inBackground);
    /// A scene is about to grant the time since the stamp. That must be the time in the background alone, also when no
    /// save has been made since the last scene granted its own.
    void StampForSceneLoad();

    /// All that the state held is now durable.
    Signal<> OnGameStateSaved;

private:
    void Stamp(GameState& state);
    std::int64_t MillisecondsInBackground() const;
    bool Store(std::string text, std::string_view key, std::string_view typeName);

    GameStateProvider& _gameState;
    Services::IKeyValueStore& _store;
    bool _timeAwayGranted = false;
    std::int64_t _millisecondsInBackground = 0;
    std::optional<std::int64_t> _inBackgroundSince;
};

} // namespace Furrow

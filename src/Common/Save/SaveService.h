#pragma once

#include <cstdint>
#include <map>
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
///
/// Beside each text the same flush writes its digest, and the text that was stored before it, with its own digest:
/// a text that has been damaged since can be told from a sound one, and the earlier one played instead.
class SaveService {
public:
    static constexpr std::string_view GameStateSaveKey = "game_state_save";

    /// The rows that go with a text stored under a key.
    struct Generations {
        std::string Digest;
        std::string Previous;
        std::string PreviousDigest;
    };
    static Generations GenerationsOf(std::string_view key);
    /// A short text that changes with any change to the text.
    static std::string Digest(std::string_view text);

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

    /// The text under a key that was read as sound. The next write keeps it as the earlier generation.
    void SetSoundText(std::string_view key, std::string text) { _soundTexts[std::string(key)] = std::move(text); }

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
    std::map<std::string, std::string, std::less<>> _soundTexts;
};

} // namespace Furrow

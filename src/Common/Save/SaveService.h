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
    /// Beside the text: the moment of its `LastSaveTimestamp` in UTC, which no zone or summer time moves, followed by
    /// that timestamp, so that a stamp renewed by an older build, which leaves this row as it was, is not mistaken.
    static constexpr std::string_view StampKey = "game_state_save_stamp_utc";

    SaveService(GameStateProvider& gameState, Services::IKeyValueStore& store) : _gameState(gameState), _store(store) {}

    bool SaveGameState();
    bool SaveAll() { return SaveGameState(); }
    bool ForceSaveAll() { return SaveGameState(); }

    template <class T>
    bool SaveToValueStore(const T& record, std::string_view key) {
        return Store(SaveWriter::ToText(record), key, SaveWriter::FullName<T>());
    }

    /// Nothing grows while the app is paused in the background: when it comes back, `OnBackFromBackground` hands on
    /// the seconds of wall-clock time that it was away, to be granted at once.
    void SetInBackground(bool inBackground);
    /// A scene is about to grant the time since the stamp, which was granted already up to now.
    void StampForSceneLoad();
    /// The time away that the stamp stands for: in UTC when the row beside the text goes with it, else on the local
    /// clock, as older builds measured it. Never below 0, and 0 without a stamp.
    double SecondsSinceStamp() const;

    /// All that the state held is now durable.
    Signal<> OnGameStateSaved;
    Signal<double> OnBackFromBackground;

private:
    void Stamp(GameState& state);
    bool Store(std::string text, std::string_view key, std::string_view typeName);

    GameStateProvider& _gameState;
    Services::IKeyValueStore& _store;
    bool _timeAwayGranted = false;
    std::optional<std::int64_t> _inBackgroundSince;
};

} // namespace Furrow
